// The customer list and the customers of one billing city: the active customers, in the
// order they were added, with their address and phone.
#include "app/ConnectOrReport.h"
#include "app/ReadApartForLater.h"
#include "db/Database.h"
#include "platform/controls/Controls.h"
#include "platform/controls/ListColumn.h"
#include "reports/ReadingSource.h"
#include "reports/ReportStatements.h"
#include "reports/ReportWindow.h"
#include "reports/ReportWindows.h"
#include <array>

namespace reports {

namespace {

using K = platform::ControlKind;
using E = platform::EventKind;

constexpr const char* kNoLocation = "Select Location...";
constexpr int kCustomerColumns = 5;

// The customers' texts, and their keys where the statement gives them after the texts.
RowWindow readCustomers(db::Connection& connection, const char* statement, const QVariantList& parameters) {
    RowWindow window;
    std::array<platform::Utf8Texts, kCustomerColumns> texts;
    connection.forEachRow(QString::fromUtf8(statement), parameters, [&](const db::RowReader& customer) {
        for (int column = 0; column < kCustomerColumns; ++column)
            customer.appendText(column, texts[std::size_t(column)]);
        if (const std::optional<long long> key = customer.key(kCustomerColumns)) window.keys.push_back({*key, 0});
    });
    for (platform::Utf8Texts& column : texts) window.columns.push_back(platform::ListColumn::ofUtf8Texts(std::move(column)));
    return window;
}

class ActiveCustomersSource : public ReadingSource {
public:
    ActiveCustomersSource() : ReadingSource(nullptr, kCustomerKeyBounds) {}
    RowWindow read(db::Connection& connection, RowKey first, RowKey last, int most, const TextsByKey*) const override {
        return readCustomers(connection, kActiveCustomers, {first.major, last.major, most});
    }
};

void customerListRefresh(ReportWindow& window) {
    window.setRows({});
    if (!app::connectOrReport(app::kConnectIssue)) return window.markNotRead();
    window.showRowsOf({std::make_shared<ActiveCustomersSource>()});
}

// Choosing the placeholder's entry always shows an empty list.
void customersOfLocationRefresh(ReportWindow& window) {
    const QString city = window.popup("Location")->text();
    window.setRows({});
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection || city == QLatin1String(kNoLocation)) return;
    window.reportList()->setValueColumns(readCustomers(*connection, kActiveCustomersOfCity, {city}).columns);
}

// The cities from the `from`th one named on, each as it is stored; those the placeholder and the
// customers without one leave empty are left out.
QStringList citiesFrom(db::Connection& connection, qsizetype from) {
    QStringList cities;
    qsizetype named = 0;
    connection.forEachRow(kCities, {}, [&](const db::RowReader& customer) {
        const QString city = customer.string(0);
        if (!city.isEmpty() && named++ >= from) cities << city;
    });
    return cities;
}

// Only the first city is read before the window shows; the others are read apart, and shown once
// the pop-up is opened or read: thousands of customers name thousands of cities.
void locationRefresh(ReportWindow& window) {
    platform::PopupMenu* location = window.popup("Location");
    location->deleteAllRows();
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    QString first;
    connection->forEachRow(kFirstCity, {}, [&first](const db::RowReader& customer) { first = customer.string(0); });
    connection.reset();
    if (!first.isEmpty()) location->addRow(first);
    const qsizetype shown = location->QComboBox::count();
    const auto others = app::readApartForLater<QStringList>(
        [shown](db::Connection& connection) { return citiesFrom(connection, shown); });
    location->fillWhenNeeded([location, others] {
        if (const std::optional<QStringList> read = others()) location->addRows(*read);
    });
    location->setListIndex(0);
    window.setRows({});
}

constexpr const char* kCustomerListHeadings = "Company Name\tAddress\tCity\tState\tPhone";

const platform::ControlRow kListControls[] = {
    {"PushButton1", K::PushButton, nullptr, -1, 626, 535, 69, 20, "Close", {.isDefault = true, .isCancel = true},
     {{{E::Action, "PushButton1_Action"}}}},
    {"checkPrint", K::PushButton, nullptr, -1, 626, 503, 69, 20, "Print", {}, {{{E::Action, "checkPrint_Action"}}}},
    {"reportList", K::Listbox, nullptr, -1, 20, 14, 685, 456, kCustomerListHeadings, {.columnWidths = "33.8%,23.9%,17%,6.7%,18.6%"}, {}},
};

const platform::ControlRow kLocationControls[] = {
    {"PushButton1", K::PushButton, nullptr, -1, 626, 535, 69, 20, "Close", {.isDefault = true, .isCancel = true},
     {{{E::Action, "PushButton1_Action"}}}},
    {"checkPrint", K::PushButton, nullptr, -1, 626, 503, 69, 20, "Print", {}, {{{E::Action, "checkPrint_Action"}}}},
    {"reportList", K::Listbox, nullptr, -1, 20, 14, 685, 456, kCustomerListHeadings, {.columnWidths = "33.8%,19.4%,14.1%,14.3%,18.4%"}, {}},
    {"Location", K::PopupMenu, nullptr, -1, 20, 502, 145, 19, kNoLocation, {}, {{{E::Change, "Location_Change"}}}},
};

// Both print with the customer list's title; "ST" and "Phone Number" head State and Phone.
constexpr int kCustomerListSeparators[] = {175, 300, 425, 450};
constexpr PrintText kCustomerListHeadingsPrinted[] = {
    {"Company Name", 25}, {"Address", 180}, {"City", 305}, {"ST", 430}, {"Phone Number", 455}};
constexpr RowStep kCustomerListRowSteps[] = {
    useFont("Monaco"), cellAt(0, 25), cellAt(1, 180), cellAt(2, 305), cellAt(3, 430), cellAt(4, 455)};
constexpr PrintLayout kCustomerListPrint{{"Customer List", 215}, kCustomerListHeadingsPrinted, kCustomerListSeparators, kCustomerListRowSteps};

const ReportDescriptor kCustomerList{"reportCustomerList", "Customer List Report", kListControls, "", kCustomerListPrint, nullptr,
                                     customerListRefresh};
void byLocationSetUp(ReportWindow& window) {
    window.onGuarded("Location_Change", [&window] { customersOfLocationRefresh(window); });
}

const ReportDescriptor kCustomerByLocation{"reportCustomerByLocation", "Customer List By Location", kLocationControls,
                                           "", kCustomerListPrint, byLocationSetUp, locationRefresh};

}  // namespace

void showReportCustomerList() { showReport(kCustomerList); }
void showReportCustomerByLocation() { showReport(kCustomerByLocation); }

}  // namespace reports

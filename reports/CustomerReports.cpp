// The customer list and the customers of one billing city: the active customers, in the
// order they were added, with their address and phone.
#include "app/ConnectOrReport.h"
#include "db/Database.h"
#include "platform/controls/Controls.h"
#include "platform/controls/ListColumn.h"
#include "reports/ReportStatements.h"
#include "reports/ReportWindow.h"
#include "reports/ReportWindows.h"
#include <array>

namespace reports {

namespace {

using K = platform::ControlKind;
using E = platform::EventKind;

constexpr const char* kNoLocation = "Select Location...";

void listCustomers(ReportWindow& window, const char* statement, const QVariantList& parameters) {
    window.setRows({});
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    constexpr int kColumns = 5;
    std::array<platform::Utf8Texts, kColumns> texts;
    connection->forEachRow(QString::fromUtf8(statement), parameters, [&texts](const db::RowReader& customer) {
        for (int column = 0; column < kColumns; ++column) customer.appendText(column, texts[std::size_t(column)]);
    });
    connection.reset();
    std::vector<platform::ListColumn> columns;
    for (platform::Utf8Texts& column : texts) columns.push_back(platform::ListColumn::ofUtf8Texts(std::move(column)));
    window.reportList()->setValueColumns(std::move(columns));
}

void customerListRefresh(ReportWindow& window) { listCustomers(window, kActiveCustomers, {}); }

// Choosing the placeholder's entry always shows an empty list.
void customersOfLocationRefresh(ReportWindow& window) {
    const QString city = window.popup("Location")->text();
    listCustomers(window, kActiveCustomersOfCity, {city});
    if (city == QLatin1String(kNoLocation)) window.setRows({});
}

void locationRefresh(ReportWindow& window) {
    platform::PopupMenu* location = window.popup("Location");
    location->deleteAllRows();
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    QStringList cities;
    for (db::RecordSet customer = connection->select(kCities); !customer.eof(); customer.moveNext()) {
        const QString city = customer.field("billAddressCity").stringValue();
        if (!city.isEmpty()) cities << city;
    }
    connection.reset();
    location->addRows(cities);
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

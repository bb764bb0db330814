// The sales tax report: one row per line of every open invoice, with the line's tax.
#include "app/ConnectOrReport.h"
#include "db/Database.h"
#include "platform/controls/Controls.h"
#include "platform/Conversions.h"
#include "platform/controls/ListColumn.h"
#include "reports/ReportStatements.h"
#include "reports/ReportText.h"
#include "reports/ReportWindow.h"
#include "reports/ReportWindows.h"
#include "reports/TotalledControls.h"

namespace reports {

namespace {

// The window total adds the taxes as shown; with no row it stays empty.
void listInvoices(ReportWindow& window) {
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    window.setRows({});
    platform::Listbox* list = window.reportList();
    list->setColumnFormat(1, platform::shortDateCell);
    list->setColumnFormat(3, platform::moneyCell);
    list->setColumnFormat(4, platform::plainNumberCell);
    std::vector<qint64> numbers;
    std::vector<QDate> days;
    platform::Utf8Texts customers;
    std::vector<std::optional<double>> taxes, rates;
    double shownSum = 0;
    connection->forEachRow(kOpenInvoiceLines, {}, [&](const db::RowReader& line) {
        const double rate = line.number(6);
        const double tax = rate * (line.number(4) * line.number(3) - line.number(5));
        numbers.push_back(line.key(0).value_or(0));
        days.push_back(line.day(1));
        line.appendText(2, customers);
        taxes.emplace_back(tax);
        rates.emplace_back(rate);
        shownSum += platform::Rounded(tax, 2);
    });
    connection.reset();
    std::vector<platform::ListColumn> columns;
    columns.push_back(platform::ListColumn::ofKeys(std::move(numbers)));
    columns.push_back(platform::ListColumn::ofDays(std::move(days)));
    columns.push_back(platform::ListColumn::ofUtf8Texts(std::move(customers)));
    columns.push_back(platform::ListColumn::ofNumbers(std::move(taxes)));
    columns.push_back(platform::ListColumn::ofNumbers(std::move(rates)));
    list->setValueColumns(std::move(columns));
    if (list->listCount() > 0) window.setTotalText(amountText(shownSum));
}

constexpr auto kControls = totalledReportControls("Invoice Number\tDate\tCustomer\tSales Tax Total\tRate");

constexpr int kSeparators[] = {80, 150, 375, 475};
constexpr PrintText kHeadings[] = {
    {"Invoice", 25}, {"Date", 90}, {"Customer", 160}, {"Sales Tax Total", 385}, {"Rate", 485}};
constexpr RowStep kRowSteps[] = {
    useFont("Monaco"), cellAt(0, 25), cellAt(1, 90), cellAt(2, 160), cellRightAt(3, 470), cellAt(4, 485)};
constexpr TotalBox kTotal{375, 475, "Monaco", {"Total: ", 325}, TotalSource::TotalLabel, 0, 450};
constexpr PrintLayout kPrint{{"Sales Tax Report", 200}, kHeadings, kSeparators, kRowSteps, &kTotal};

// Its window carries the open invoices' title; "Sales Tax Report" is the printout's.
const ReportDescriptor kSalesTax{"reportSalesTax", "Open Invoices Report", kControls, "LLLRR", kPrint, nullptr,
                                 listInvoices};

}  // namespace

void showReportSalesTax() { showReport(kSalesTax); }

}  // namespace reports

// The sales tax report: one row per line of every open invoice, with the line's tax.
#include "app/ConnectOrReport.h"
#include "db/Database.h"
#include "db/DocumentArithmetic.h"
#include "db/ReadingApart.h"
#include "platform/controls/Controls.h"
#include "platform/Conversions.h"
#include "platform/controls/ListColumn.h"
#include "reports/NumberRanges.h"
#include "reports/ReportStatements.h"
#include "reports/ReportText.h"
#include "reports/ReportWindow.h"
#include "reports/ReportWindows.h"
#include "reports/TotalledControls.h"
#include <future>
#include <optional>
#include <vector>

namespace reports {

namespace {

// The open invoices' lines by column, each with its tax.
struct TaxLines {
    std::vector<qint64> numbers;
    std::vector<QDate> days;
    platform::Utf8Texts customers;
    std::vector<std::optional<platform::Decimal>> taxes;
    std::vector<std::optional<double>> rates;

    void append(TaxLines&& lines) {
        numbers.insert(numbers.end(), lines.numbers.begin(), lines.numbers.end());
        days.insert(days.end(), lines.days.begin(), lines.days.end());
        customers.append(lines.customers);
        taxes.insert(taxes.end(), lines.taxes.begin(), lines.taxes.end());
        rates.insert(rates.end(), lines.rates.begin(), lines.rates.end());
    }
};

TaxLines readTaxLines(db::Connection& connection, const NumberRange& range) {
    TaxLines lines;
    connection.forEachRow(kOpenInvoiceLines, {range.first, range.last}, [&lines](const db::RowReader& line) {
        lines.numbers.push_back(line.key(0).value_or(0));
        lines.days.push_back(line.day(1));
        line.appendText(2, lines.customers);
        const platform::Decimal amount = db::lineAmount(line.decimal(3), line.decimal(4), line.decimal(5));
        lines.taxes.emplace_back(db::lineTax(amount, line.decimal(6)));
        lines.rates.emplace_back(line.number(6));
    });
    return lines;
}

// The lines of the busy decade's open invoices take about 35 ms on one thread; in three ranges of
// numbers on three threads, under half of that.
constexpr unsigned kRanges = 3;

TaxLines readTaxLines(db::Connection& connection) {
    std::vector<std::future<TaxLines>> parts;
    for (const NumberRange& range : rangesOf(connection, kInvoiceLineNumbers, kRanges))
        parts.push_back(db::readApart([range](db::Connection& reader) { return readTaxLines(reader, range); }));
    TaxLines lines;
    for (std::future<TaxLines>& part : parts) lines.append(part.get());
    return lines;
}

// The window total adds the taxes as shown, in the list's order; with no row it stays empty.
void listTaxedInvoices(ReportWindow& window) {
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    window.setRows({});
    platform::Listbox* list = window.reportList();
    list->setColumnFormat(1, platform::shortDateCell);
    list->setColumnFormat(3, platform::moneyCell);
    list->setColumnFormat(4, platform::plainNumberCell);
    TaxLines lines = readTaxLines(*connection);
    connection.reset();
    db::ShownTotal shownSum;
    for (const std::optional<platform::Decimal>& tax : lines.taxes) shownSum.add(*tax);
    std::vector<platform::ListColumn> columns;
    columns.push_back(platform::ListColumn::ofKeys(std::move(lines.numbers)));
    columns.push_back(platform::ListColumn::ofDays(std::move(lines.days)));
    columns.push_back(platform::ListColumn::ofUtf8Texts(std::move(lines.customers)));
    columns.push_back(platform::ListColumn::ofDecimals(std::move(lines.taxes)));
    columns.push_back(platform::ListColumn::ofNumbers(std::move(lines.rates)));
    list->setValueColumns(std::move(columns));
    if (list->listCount() > 0) window.setTotalText(amountText(shownSum.value()));
}

constexpr auto kSalesTaxReportControls = totalledReportControls("Invoice Number\tDate\tCustomer\tSales Tax Total\tRate");

constexpr int kSalesTaxSeparators[] = {80, 150, 375, 475};
constexpr PrintText kSalesTaxHeadings[] = {
    {"Invoice", 25}, {"Date", 90}, {"Customer", 160}, {"Sales Tax Total", 385}, {"Rate", 485}};
constexpr RowStep kSalesTaxRowSteps[] = {
    useFont("Monaco"), cellAt(0, 25), cellAt(1, 90), cellAt(2, 160), cellRightAt(3, 470), cellAt(4, 485)};
constexpr TotalBox kSalesTaxTotal{375, 475, "Monaco", {"Total: ", 325}, TotalSource::TotalLabel, 0, 450};
constexpr PrintLayout kSalesTaxPrint{{"Sales Tax Report", 200}, kSalesTaxHeadings, kSalesTaxSeparators, kSalesTaxRowSteps, &kSalesTaxTotal};

// Its window carries the open invoices' title; "Sales Tax Report" is the printout's.
const ReportDescriptor kSalesTax{"reportSalesTax", "Open Invoices Report", kSalesTaxReportControls, "LLLRR", kSalesTaxPrint, nullptr,
                                 listTaxedInvoices};

}  // namespace

void showReportSalesTax() { showReport(kSalesTax); }

}  // namespace reports

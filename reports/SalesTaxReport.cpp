// The sales tax report: one row per line of every open invoice, with the line's tax.
#include "app/ConnectOrReport.h"
#include "db/Database.h"
#include "platform/controls/Controls.h"
#include "platform/controls/ValueRow.h"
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
    QList<QVariantList> rows;
    connection->forEachRow(kOpenInvoiceLines, {}, [&rows](const db::RowReader& line) {
        const double rate = line.field(6).doubleValue();
        const double tax = rate * (line.field(4).doubleValue() * line.field(3).doubleValue() - line.field(5).doubleValue());
        rows.append(platform::valueRow(line.field(0).int64Value(), dayValue(line.day(1)), line.field(2).stringValue(),
                                       tax, rate));
    });
    window.setRows(std::move(rows));
    if (list->listCount() > 0) window.setTotalText(amountText(columnSum(*list, 3)));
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

// The sales tax report: one row per line of every open invoice, with the line's tax.
#include "app/ConnectOrReport.h"
#include "db/Database.h"
#include "platform/Conversions.h"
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
    QList<QStringList> rows;
    for (db::RecordSet line = connection->select(kOpenInvoiceLines); !line.eof(); line.moveNext()) {
        const double rate = line.field("primaryTax").doubleValue();
        const double tax = rate * (line.field("quantity").doubleValue() * line.field("price").doubleValue() -
                                   line.field("discount").doubleValue());
        rows.append({QString::number(line.field("invoiceNumber").int64Value()), dateText(line.field("invoiceDate")),
                     line.field("companyName").stringValue(), amountText(tax), platform::Str(rate)});
    }
    window.setRows(rows);
    if (!rows.isEmpty()) window.setTotalText(amountText(columnSum(*window.reportList(), 3)));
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

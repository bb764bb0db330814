// The invoice reports (register, open, paid, void) and the estimate reports (list, invoiced):
// one row per document above the numbering seed row, its total worked out from its lines.
#include "app/ConnectOrReport.h"
#include "db/Database.h"
#include "platform/controls/Controls.h"
#include "reports/DocumentRows.h"
#include "reports/ReportWindow.h"
#include "reports/ReportWindows.h"
#include "reports/TotalledControls.h"

namespace reports {

namespace {

// The window total adds the totals as shown; with no row it stays empty.
void listDocuments(ReportWindow& window, const DocumentList& documents, const QVariant& status) {
    if (!app::connectOrReport(app::kConnectIssue)) return window.markNotRead();
    window.setRows({});
    platform::Listbox* list = window.reportList();
    // The column numbers follow the order in which the document source builds its columns: 1 is
    // the day, kDocumentTotalColumn the total.
    list->setColumnFormat(1, platform::shortDateCell);
    list->setColumnFormat(kDocumentTotalColumn, platform::moneyCell);
    window.showRowsOf(documentRows(documents, status));
}

// The five headings must keep the column order of documentRows: number, day, customer, total,
// status.
constexpr auto kInvoiceControls = totalledReportControls("Invoice Number\tDate\tCustomer\tInvoice Total\tStatus");
constexpr auto kEstimateControls = totalledReportControls("Estimate Number\tDate\tCustomer\tEstimate Total\tStatus");
// One letter for each of the five columns; invoices and estimates share it.
constexpr const char* kAlignments = "LLLRR";

// Each heading and left-hand cell after the first starts 10 to the right of a separator: 80 gives
// 90, 150 gives 160, 375 gives 385, 475 gives 485. Move them together.
constexpr int kDocumentSeparators[] = {80, 150, 375, 475};
constexpr PrintText kInvoiceHeadings[] = {
    {"Invoice", 25}, {"Date", 90}, {"Customer", 160}, {"Invoice Total", 385}, {"Status", 485}};
// Same positions as the invoice headings, which lets estimates share the separators and row steps.
constexpr PrintText kEstimateHeadings[] = {
    {"Estimate", 25}, {"Date", 90}, {"Customer", 160}, {"Estimate Total", 385}, {"Status", 485}};
// The total is set by its right edge, 470, which keeps it 5 short of the separator at 475.
constexpr RowStep kDocumentRowSteps[] = {
    useFont("Monaco"), cellAt(0, 25), cellAt(1, 90), cellAt(2, 160), cellRightAt(3, 470), cellAt(4, 485)};
// The void invoices set no font before their first cells, which keep the font in effect.
constexpr RowStep kVoidRowSteps[] = {
    cellAt(0, 25), cellAt(1, 90), cellAt(2, 160), useFont("Courier"), cellRightAt(3, 473), useFont("Arial"),
    cellAt(4, 485)};

// 375 and 475 repeat the separators on both sides of the total column, so the box lines up with
// it. Only the font and the right edge of the value differ between reports.
constexpr TotalBox totalBox(const char* font, int valueRight) {
    return {375, 475, font, {"Total: ", 325}, TotalSource::TotalLabel, 0, valueRight, true};
}
constexpr TotalBox kRegisterTotal = totalBox("Monaco", 452);
// Used by the open and paid invoices and by the estimates.
constexpr TotalBox kStatusTotal = totalBox("Monaco", 450);
constexpr TotalBox kVoidTotal = totalBox("Courier", 452);

// The layout keeps the address of its total box, so the boxes have to be constants at namespace
// scope, declared before the layouts.
constexpr PrintLayout kRegisterPrint{
    {"Invoice Register", 215}, kInvoiceHeadings, kDocumentSeparators, kDocumentRowSteps, &kRegisterTotal};
constexpr PrintLayout kOpenPrint{{"Open Invoices", 225}, kInvoiceHeadings, kDocumentSeparators, kDocumentRowSteps, &kStatusTotal};
constexpr PrintLayout kPaidPrint{{"Paid Invoices", 225}, kInvoiceHeadings, kDocumentSeparators, kDocumentRowSteps, &kStatusTotal};
// The one layout with its own row steps and a Courier total, matching the Courier of its total
// cells.
constexpr PrintLayout kVoidPrint{{"Void Invoices", 225}, kInvoiceHeadings, kDocumentSeparators, kVoidRowSteps, &kVoidTotal};
// Both estimate reports print with this layout, so a change here shows in both.
constexpr PrintLayout kEstimatePrint{{"Estimate List", 225}, kEstimateHeadings, kDocumentSeparators, kDocumentRowSteps, &kStatusTotal};

// Most invoices are paid, and most estimates invoiced: their totals come from all the lines.
void registerReport(ReportWindow& window) { listDocuments(window, kEveryInvoice, QVariant()); }
// kFewInvoices reads totals for the lines of this status only, which pays off when few invoices
// have it. The status text is bound to the statements as it stands here.
void listOpenInvoices(ReportWindow& window) { listDocuments(window, kFewInvoices, QStringLiteral("Open")); }
// The rows are limited to paid invoices although the totals are not; totals of other invoices find
// no row and are passed over.
void listPaidInvoices(ReportWindow& window) { listDocuments(window, kEveryInvoice, QStringLiteral("Paid")); }
void listVoidInvoices(ReportWindow& window) { listDocuments(window, kFewInvoices, QStringLiteral("Void")); }
// A null status stands for every status.
void estimateListReport(ReportWindow& window) { listDocuments(window, kEveryEstimate, QVariant()); }
void invoicedEstimatesReport(ReportWindow& window) {
    listDocuments(window, kEveryEstimate, QStringLiteral("Invoiced"));
}

// The descriptors differ in headings, print layout and the refresh function at the end. None of
// these reports has controls of its own to wire up, hence the nullptr before it.
const ReportDescriptor kRegister{
    "reportRegister", "Register", kInvoiceControls, kAlignments, kRegisterPrint, nullptr, registerReport};
const ReportDescriptor kOpenInvoices{"reportOpenInvoices", "Open Invoices Report", kInvoiceControls, kAlignments,
                                     kOpenPrint, nullptr, listOpenInvoices};
const ReportDescriptor kPaidInvoices{"reportPaidInvoices", "Paid Invoices Report", kInvoiceControls, kAlignments,
                                     kPaidPrint, nullptr, listPaidInvoices};
const ReportDescriptor kVoidInvoices{"reportVoidInvoices", "Void Invoices Report", kInvoiceControls, kAlignments,
                                     kVoidPrint, nullptr, listVoidInvoices};
const ReportDescriptor kEstimateList{"reportEstimateList", "Estimate List Report", kEstimateControls, kAlignments,
                                     kEstimatePrint, nullptr, estimateListReport};
// Shares controls and layout with the estimate list; only the refresh function narrows it to one
// status.
const ReportDescriptor kInvoicedEstimates{"reportInvoicedEstimates", "Invoiced Estimates Report", kEstimateControls,
                                          kAlignments, kEstimatePrint, nullptr, invoicedEstimatesReport};

}  // namespace

void showReportRegister() { showReport(kRegister); }
void showReportOpenInvoices() { showReport(kOpenInvoices); }
void showReportPaidInvoices() { showReport(kPaidInvoices); }
void showReportVoidInvoices() { showReport(kVoidInvoices); }
void showReportEstimateList() { showReport(kEstimateList); }
void showReportInvoicedEstimates() { showReport(kInvoicedEstimates); }

}  // namespace reports

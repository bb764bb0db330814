// The invoice reports (register, open, paid, void) and the estimate reports (list, invoiced):
// one row per document above the numbering seed row, its total worked out from its lines.
#include "app/ConnectOrReport.h"
#include "db/Database.h"
#include "platform/controls/Controls.h"
#include "platform/controls/ValueRow.h"
#include "reports/ReportStatements.h"
#include "reports/ReportText.h"
#include "reports/ReportWindow.h"
#include "reports/ReportWindows.h"
#include "reports/TotalledControls.h"
#include <vector>

namespace reports {

namespace {

// What a report lists: the documents, and their totals from all lines or from the lines of the
// documents of its status.
struct DocumentList {
    const char* documents;
    const char* totals;
    bool totalsOfStatus;
};
constexpr DocumentList kEveryInvoice{kInvoiceRows, kInvoiceTotals, false};
constexpr DocumentList kFewInvoices{kInvoiceRows, kInvoiceTotalsOfStatus, true};
constexpr DocumentList kEveryEstimate{kEstimateRows, kEstimateTotals, false};

constexpr int kTotalColumn = 3;

QHash<long long, QString> customerNames(db::Connection& connection) {
    QHash<long long, QString> names;
    connection.forEachRow(kCustomerNames, {}, [&names](const db::RowReader& customer) {
        names.insert(customer.field(0).int64Value(), customer.field(1).stringValue());
    });
    return names;
}

// The few texts that thousands of rows repeat (a status): each is made once and shared.
class RepeatedTexts {
public:
    QString text(const db::RowReader& row, int position) {
        const QByteArrayView bytes = row.text(position);
        if (bytes.isNull()) return row.field(position).stringValue();
        for (const auto& [utf8, text] : texts_)
            if (utf8 == bytes) return text;
        const QString text = QString::fromUtf8(bytes);
        if (texts_.size() < kKept) texts_.emplace_back(bytes.toByteArray(), text);
        return text;
    }
private:
    static constexpr std::size_t kKept = 16;
    std::vector<std::pair<QByteArray, QString>> texts_;
};

// The documents' rows, in number order, their totals NULL; a customer's name is one text shared
// by its rows.
struct DocumentRows {
    QList<QVariantList> rows;
    std::vector<long long> numbers;  // of the rows, for the totals to find theirs
};

DocumentRows documentRows(db::Connection& connection, const char* statement, const QVariant& status) {
    const QHash<long long, QString> names = customerNames(connection);
    RepeatedTexts statuses;
    DocumentRows documents;
    connection.forEachRow(QString::fromUtf8(statement), {status}, [&](const db::RowReader& document) {
        // As a join on the key: a customer key that is no stored integer names no customer.
        const std::optional<long long> customer = document.key(2);
        if (!customer) return;
        const auto name = names.constFind(*customer);
        if (name == names.cend()) return;
        // The document's number is its table's integer key.
        const long long number = document.key(0).value_or(0);
        documents.rows.append(
            platform::valueRow(number, dayValue(document.day(1)), *name, QVariant(), statuses.text(document, 3)));
        documents.numbers.push_back(number);
    });
    return documents;
}

// Both passes come in number order, so each total finds its row by walking on.
void mergeTotals(db::Connection& connection, const DocumentList& list, const QVariant& status,
                 DocumentRows& documents) {
    std::size_t row = 0;
    const std::vector<long long>& numbers = documents.numbers;
    const QVariantList parameters = list.totalsOfStatus ? QVariantList{status} : QVariantList{};
    connection.forEachRow(QString::fromUtf8(list.totals), parameters, [&](const db::RowReader& total) {
        const long long number = total.field(0).int64Value();
        while (row < numbers.size() && numbers[row] < number) ++row;
        if (row < numbers.size() && numbers[row] == number)
            documents.rows[qsizetype(row)][kTotalColumn] = total.number(1);
    });
}

// The window total adds the totals as shown; with no row it stays empty.
void listDocuments(ReportWindow& window, const DocumentList& documents, const QVariant& status) {
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    window.setRows({});
    platform::Listbox* list = window.reportList();
    list->setColumnFormat(1, platform::shortDateCell);
    list->setColumnFormat(kTotalColumn, platform::moneyCell);
    DocumentRows rows = documentRows(*connection, documents.documents, status);
    mergeTotals(*connection, documents, status, rows);
    connection.reset();
    window.setRows(std::move(rows.rows));
    if (list->listCount() > 0) window.setTotalText(amountText(columnSum(*list, kTotalColumn)));
}

constexpr auto kInvoiceControls = totalledReportControls("Invoice Number\tDate\tCustomer\tInvoice Total\tStatus");
constexpr auto kEstimateControls = totalledReportControls("Estimate Number\tDate\tCustomer\tEstimate Total\tStatus");
constexpr const char* kAlignments = "LLLRR";

constexpr int kSeparators[] = {80, 150, 375, 475};
constexpr PrintText kInvoiceHeadings[] = {
    {"Invoice", 25}, {"Date", 90}, {"Customer", 160}, {"Invoice Total", 385}, {"Status", 485}};
constexpr PrintText kEstimateHeadings[] = {
    {"Estimate", 25}, {"Date", 90}, {"Customer", 160}, {"Estimate Total", 385}, {"Status", 485}};
constexpr RowStep kRowSteps[] = {
    useFont("Monaco"), cellAt(0, 25), cellAt(1, 90), cellAt(2, 160), cellRightAt(3, 470), cellAt(4, 485)};
// The void invoices set no font before their first cells, which keep the font in effect.
constexpr RowStep kVoidRowSteps[] = {
    cellAt(0, 25), cellAt(1, 90), cellAt(2, 160), useFont("Courier"), cellRightAt(3, 473), useFont("Arial"),
    cellAt(4, 485)};

constexpr TotalBox totalBox(const char* font, int valueRight) {
    return {375, 475, font, {"Total: ", 325}, TotalSource::TotalLabel, 0, valueRight, true};
}
constexpr TotalBox kRegisterTotal = totalBox("Monaco", 452);
constexpr TotalBox kStatusTotal = totalBox("Monaco", 450);
constexpr TotalBox kVoidTotal = totalBox("Courier", 452);

constexpr PrintLayout kRegisterPrint{
    {"Invoice Register", 215}, kInvoiceHeadings, kSeparators, kRowSteps, &kRegisterTotal};
constexpr PrintLayout kOpenPrint{{"Open Invoices", 225}, kInvoiceHeadings, kSeparators, kRowSteps, &kStatusTotal};
constexpr PrintLayout kPaidPrint{{"Paid Invoices", 225}, kInvoiceHeadings, kSeparators, kRowSteps, &kStatusTotal};
constexpr PrintLayout kVoidPrint{{"Void Invoices", 225}, kInvoiceHeadings, kSeparators, kVoidRowSteps, &kVoidTotal};
constexpr PrintLayout kEstimatePrint{{"Estimate List", 225}, kEstimateHeadings, kSeparators, kRowSteps, &kStatusTotal};

// Most invoices are paid, and most estimates invoiced: their totals come from all the lines.
void registerReport(ReportWindow& window) { listDocuments(window, kEveryInvoice, QVariant()); }
void listOpenInvoices(ReportWindow& window) { listDocuments(window, kFewInvoices, QStringLiteral("Open")); }
void listPaidInvoices(ReportWindow& window) { listDocuments(window, kEveryInvoice, QStringLiteral("Paid")); }
void listVoidInvoices(ReportWindow& window) { listDocuments(window, kFewInvoices, QStringLiteral("Void")); }
void estimateListReport(ReportWindow& window) { listDocuments(window, kEveryEstimate, QVariant()); }
void invoicedEstimatesReport(ReportWindow& window) {
    listDocuments(window, kEveryEstimate, QStringLiteral("Invoiced"));
}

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

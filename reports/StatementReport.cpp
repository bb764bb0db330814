// The customer statement: one customer's invoices dated strictly between two typed dates, each
// with its total, the payments received and what remains; printed with the date range and the
// sum of what remains. A void invoice is owed by nobody: it is listed only for the money received
// on it, which stays the customer's, as their credit.
#include "app/ConnectOrReport.h"
#include "app/CustomerPair.h"
#include "db/Database.h"
#include "db/DocumentArithmetic.h"
#include "platform/Conversions.h"
#include "platform/Messages.h"
#include "platform/printjob/pages/PageCanvas.h"
#include "platform/printjob/pages/TextRoom.h"
#include "reports/ReportStatements.h"
#include "reports/ReportText.h"
#include "reports/ReportWindow.h"
#include "reports/ReportWindows.h"

namespace reports {

namespace {

using K = platform::ControlKind;
using E = platform::EventKind;

constexpr const char* kBeginDateInvalid = "The Beginning Date you entered is not valid.";
constexpr const char* kEndDateInvalid = "The Ending Date you entered is not valid.";

void customerPopupRefresh(ReportWindow& window) {
    const app::CustomerPair pair{window.popup("customer"), window.popup("customerID")};
    if (pair.refillOwnEntries()) pair.names->setListIndex(0);
}

// A typed date is its midnight; a text that does not parse is reported and leaves `now`.
QDateTime bound(const QString& text, const QDateTime& now, const char* invalid) {
    if (const std::optional<QDate> date = platform::ParseDate(text)) return QDateTime(*date, QTime(0, 0));
    platform::MsgBox(QString::fromUtf8(invalid));
    return now;
}

// What a void invoice shows for its total: it owes nothing, and what was paid on it is credit.
constexpr const char* kVoidCredit = "Void: credit";

// An invoice's row; nothing for a void invoice that received no money.
std::optional<QVariantList> statementRow(const db::RecordSet& invoice) {
    const QVariant number = invoice.field("invoiceNumber").int64Value();
    const QVariant date = dateValue(invoice.field("invoiceDate"));
    const platform::Decimal paid = invoice.field("paid").decimalValue();
    if (invoice.field("status").stringValue() == QLatin1String("Void")) {
        // What remains of it is the money received, below 0: the customer's credit.
        const platform::Decimal remaining = db::remainingToPay(platform::Decimal(), paid);
        if (remaining.sign() == 0) return std::nullopt;
        return QVariantList{number, date, QString::fromUtf8(kVoidCredit), QVariant::fromValue(paid),
                            QVariant::fromValue(remaining)};
    }
    const db::Field total = invoice.field("total");
    const QVariant shownTotal = total.isNull() ? QVariant() : QVariant::fromValue(total.decimalValue());
    // An invoice without lines and payments has nothing to show as remaining either.
    const QVariant remaining = total.isNull() && paid.sign() == 0
                                   ? QVariant()
                                   : QVariant::fromValue(db::remainingToPay(total.decimalValue(), paid));
    return QVariantList{number, date, shownTotal, QVariant::fromValue(paid), remaining};
}

void listStatementInvoices(ReportWindow& window) {
    const QString customerID = window.popup("customerID")->text();
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(platform::ClockSeconds() * 1000));
    const QDateTime begin = bound(window.edit("txtBeginDate")->text(), now, kBeginDateInvalid);
    const QDateTime end = bound(window.edit("txtEndDate")->text(), now, kEndDateInvalid);
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    window.setRows({});
    platform::Listbox* list = window.reportList();
    list->setColumnFormat(1, platform::shortDateCell);
    for (int column : {2, 3, 4}) list->setColumnFormat(column, platform::moneyCell);
    QList<QVariantList> rows;
    for (db::RecordSet invoice = connection->select(kInvoicesOfCustomer, {customerID}); !invoice.eof();
         invoice.moveNext()) {
        // An invoice without a date lies in no range.
        const QDateTime dated = invoice.field("invoiceDate").dateValue();
        if (!dated.isValid() || !(begin < dated && dated < end)) continue;
        if (std::optional<QVariantList> row = statementRow(invoice)) rows.append(std::move(*row));
    }
    window.setRows(std::move(rows));
}

// Every page heads the list with the date range as the fields hold it when printing; each
// text ends before the next begins, the last one above the frame's right side.
void drawDateRange(platform::PageCanvas& canvas, const ReportPage& page, const QString& beginText,
                   const QString& endText) {
    const int shift = 7 * static_cast<int>(beginText.size());
    const std::pair<QString, double> texts[] = {{QStringLiteral("Date Range:"), page.x(175)},
                                                {beginText, page.x(250)},
                                                {QStringLiteral("to"), page.x(260 + shift)},
                                                {endText, page.x(280 + shift)}};
    for (std::size_t index = 0; index < std::size(texts); ++index) {
        const auto& [text, x] = texts[index];
        const double right = index + 1 < std::size(texts) ? texts[index + 1].second - platform::kTextGap
                                                           : platform::endBeforeRule(page.frameRight());
        platform::drawInRoom(canvas, text, x, 40, {x, right});
    }
}

void setUp(ReportWindow& window) {
    window.on("customer_Change", [&window] {
        window.popup("customerID")->setListIndex(window.popup("customer")->listIndex());
    });
    window.onGuarded("PushButton2_Action", [&window] { listStatementInvoices(window); });
    window.setPageHeadExtra([&window]() -> ReportWindow::PageHeadExtra {
        return [begin = window.edit("txtBeginDate")->text(),
                end = window.edit("txtEndDate")->text()](platform::PageCanvas& canvas, const ReportPage& page) {
            drawDateRange(canvas, page, begin, end);
        };
    });
}

const platform::ControlRow kStatementReportControls[] = {
    {"reportList", K::Listbox, nullptr, -1, 20, 14, 685, 477,
     "Invoice Number\tDate\tInvoice Total\tPayments to Date\tRemaining Total", {.columnWidths = "16.8%,15%,21.2%,23%,24%"},
     {{{E::Open, "reportList_Open"}}}},
    {"PushButton1", K::PushButton, nullptr, -1, 636, 535, 69, 20, "Close", {.isCancel = true},
     {{{E::Action, "PushButton1_Action"}}}},
    {"checkPrint", K::PushButton, nullptr, -1, 636, 503, 69, 20, "Print", {}, {{{E::Action, "checkPrint_Action"}}}},
    {"customer", K::PopupMenu, nullptr, -1, 20, 524, 115, 20, "Select...", {}, {{{E::Change, "customer_Change"}}}},
    {"customerID", K::PopupMenu, nullptr, -1, 20, 548, 35, 20, nullptr, {.hidden = true}, {}},
    {"StaticText2", K::Label, nullptr, -1, 20, 504, 115, 20, "Select Customer", {}, {}},
    {"StaticText3", K::Label, nullptr, -1, 262, 504, 115, 20, "Enter Date Range:", {}, {}},
    {"txtBeginDate", K::EditField, nullptr, -1, 225, 525, 80, 22, "", {}, {}},
    {"StaticText4", K::Label, nullptr, -1, 310, 525, 14, 20, "To", {.textSize = 11}, {}},
    {"txtEndDate", K::EditField, nullptr, -1, 330, 523, 80, 22, "", {}, {}},
    {"PushButton2", K::PushButton, nullptr, -1, 422, 523, 80, 20, "Lookup", {.isDefault = true},
     {{{E::Action, "PushButton2_Action"}}}},
};

constexpr int kStatementSeparators[] = {80, 155, 300, 425};
constexpr PrintText kStatementHeadings[] = {
    {"Invoice", 25}, {"Date", 90}, {"Invoice Total", 165}, {"Payments to Date", 310}, {"Remaining Balance", 435}};
constexpr RowStep kStatementRowSteps[] = {
    useFont("Monaco"), cellAt(0, 25), cellRightAt(1, 150), cellRightAt(2, 295), cellRightAt(3, 420),
    cellRightAt(4, 560)};
// What remains is summed from the list as shown; a statement that lists nothing owes 0.00, and one
// whose customer paid more than they owe says that much is their credit.
constexpr TotalBox kStatementTotal{
    425, 565, "Monaco", {"Total Balance: ", 315}, TotalSource::ColumnSum, 4, 553, false, "credit"};
constexpr PrintLayout kStatementPrint{{"Customer Statement", 165}, kStatementHeadings, kStatementSeparators, kStatementRowSteps, &kStatementTotal};

// Its window carries the open invoices' title; "Customer Statement" is the printout's.
const ReportDescriptor kStatement{"reportStatement", "Open Invoices Report", kStatementReportControls, "LLRRR", kStatementPrint, setUp,
                                  customerPopupRefresh};

}  // namespace

void showReportStatement() { showReport(kStatement); }

}  // namespace reports

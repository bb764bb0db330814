// The six ledger reports: the transactions of one type, of every type but deposits, or of one
// ledger product, with their product's name; amounts in the ledger's money format.
#include "app/ConnectOrReport.h"
#include "db/Database.h"
#include "db/DocumentArithmetic.h"
#include "platform/Conversions.h"
#include "reports/ReportText.h"
#include "reports/ReportWindow.h"
#include "reports/ReportWindows.h"

namespace reports {

namespace {

using K = platform::ControlKind;
using E = platform::EventKind;

// The ledger's money, with or without a dollar sign; no digit is forced before the point.
QString currency(const platform::Decimal& value, bool withDollar) {
    // The doubled backslash is C++ escaping: Format receives a single backslash before the dollar
    // sign.
    return platform::Format(value, withDollar ? QStringLiteral("\\$#,###,###.00") : QStringLiteral("#,###,###.00"));
}

// A transaction whose product row is missing is left out.
constexpr const char* kTransactionsOfType =
    "select t.transactionID, t.Type, t.Date, t.checkNumber, t.Description, t.Additional, t.Amount, p.productName "
    "from tblLedgerTransaction t join tblLedgerProducts p on p.productID = t.productID "
    "where t.Type = ? order by t.transactionID";
// A transaction without a Type is left out too, because in SQL NULL <> 'Deposit' is not true.
// There is no placeholder, so the caller binds nothing.
constexpr const char* kExpenditureTransactions =
    "select t.transactionID, t.Type, t.Date, t.checkNumber, t.Description, t.Additional, t.Amount, p.productName "
    "from tblLedgerTransaction t join tblLedgerProducts p on p.productID = t.productID "
    "where t.Type <> 'Deposit' order by t.transactionID";
// Chosen by product key alone: no condition on Type, so transactions of different types stand
// together in one list.
constexpr const char* kTransactionsOfProduct =
    "select t.transactionID, t.Type, t.Date, t.checkNumber, t.Description, t.Additional, t.Amount, p.productName "
    "from tblLedgerTransaction t join tblLedgerProducts p on p.productID = t.productID "
    "where t.productID = ? order by t.transactionID";
// "Select..." (-1) first, then every product from key 0 on, whatever its state.
constexpr const char* kProducts =
    "select productID, productName from tblLedgerProducts where productID > -2 order by productID";

// The choice decides where every later cell stands, so it must agree with the headings, widths,
// alignments, row steps and summed column of the same report: WithCheck goes with the kCheck
// tables, WithoutCheck with the kOther ones.
enum class Columns {
    WithCheck,     // Type, Date, Check, Description, Purchased, Additional Info, Amount, ID
    WithoutCheck,  // Type, Date, Description, Purchased, Additional Info, Amount, ID, the hidden key
};

// Cells are matched to columns by position only. A cell added or moved here shifts what the print
// steps and the total box read by number.
QVariantList ledgerRow(const db::RecordSet& transaction, Columns columns) {
    const QString type = transaction.field("Type").stringValue();
    // The date goes in as a value, not as text; the format that listTransactions sets on column 1
    // shows it.
    const QVariant date = dateValue(transaction.field("Date"));
    const QString description = transaction.field("Description").stringValue();
    const QString product = transaction.field("productName").stringValue();
    const QString additional = transaction.field("Additional").stringValue();
    const QString amount = currency(transaction.field("Amount").decimalValue(), false);
    // The check number takes cell 2 and pushes the amount to cell 6. The ID cell stays empty.
    if (columns == Columns::WithCheck)
        return {type, date, transaction.field("checkNumber").stringValue(), description, product, additional, amount,
                QString()};
    // The amount is cell 5 and the cell under ID is empty. The transaction's key goes into an
    // eighth cell, one past the seven headings, in a column of width 0%.
    return {type, date, description, product, additional, amount, QString(),
            QString::number(transaction.field("transactionID").int64Value())};
}

// The total is the sum of the transactions as the list shows them, so that the window and the
// printout agree. Where nothing can be read the list keeps its rows and the total reads zero,
// as the ledger's sum of nothing does.
void listTransactions(ReportWindow& window, const char* statement, const QVariantList& parameters, Columns columns) {
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) {
        // Only the total is rewritten before leaving, so rows listed by an earlier call stay in
        // view.
        window.setTotalText(currency({}, true));
        return;
    }
    window.setRows({});
    // Date is column 1 with and without the check column, so one format serves both.
    window.reportList()->setColumnFormat(1, platform::shortDateCell);
    QList<QVariantList> rows;
    db::ShownTotal total;
    // Rows and total come from the same pass over one select, so they cannot differ by a
    // transaction saved in between. A select without rows leaves an empty list and a total of
    // nothing.
    for (db::RecordSet transaction = connection->select(QString::fromUtf8(statement), parameters);
         !transaction.eof(); transaction.moveNext()) {
        rows.append(ledgerRow(transaction, columns));
        total.add(transaction.field("Amount").decimalValue());
    }
    window.setRows(std::move(rows));
    window.setTotalText(currency(total.value(), true));
}

// The two pop-ups are parallel lists: entry n of the hidden one holds the key of the product named
// at entry n of the visible one. Both are emptied and filled together, since category_Change finds
// the key by that index. Without a connection both stay empty and no entry is chosen.
void ledgerProductRefresh(ReportWindow& window) {
    platform::PopupMenu* names = window.popup("category");
    platform::PopupMenu* ids = window.popup("categoryID");
    names->deleteAllRows();
    ids->deleteAllRows();
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    for (db::RecordSet product = connection->select(kProducts); !product.eof(); product.moveNext()) {
        names->addRow(product.field("productName").stringValue());
        ids->addRow(QString::number(product.field("productID").int64Value()));
    }
    // Given up before an entry is chosen: category_Change gets a connection of its own through
    // listTransactions.
    connection.reset();
    names->setListIndex(0);
}

// Runs for a chosen entry only: the product's key comes from the hidden pop-up beside it.
void category_Change(ReportWindow& window) {
    platform::PopupMenu* ids = window.popup("categoryID");
    ids->setListIndex(window.popup("category")->listIndex());
    // The index is tested, not the key: "Select..." has key -1 but stands at an index of 0 or
    // more, so it goes on to the select like a product.
    if (ids->listIndex() < 0) return;
    listTransactions(window, kTransactionsOfProduct, {ids->text().toLongLong()}, Columns::WithoutCheck);
}

// Dates, check numbers and amounts are as wide as their widest; the texts share the rest.
constexpr const char* kCheckHeadings = "Type\tDate\tCheck\tDescription\tPurchased\tAdditional Info\tAmount\tID";
// One width for each of the eight headings, in the same order.
constexpr const char* kCheckWidths = "9.6%,fit,fit,rest,rest,rest,fit,fit";
constexpr const char* kOtherHeadings = "Type\tDate\tDescription\tPurchased\tAdditional Info\tAmount\tID";
// Eight widths for seven headings: the last, 0%, belongs to the key that ledgerRow puts in the
// eighth cell.
constexpr const char* kOtherWidths = "9.6%,fit,rest,rest,rest,fit,fit,0%";

// Builds the window of the five reports without a product choice; only headings, widths and
// caption differ. The result keeps the pointers it is given, so they must be constants that last
// as long as the table, as the string literals here do.
constexpr std::array<platform::ControlRow, 5> ledgerControls(const char* headings, const char* widths,
                                                             const char* caption) {
    return {{
        {"reportList", K::Listbox, nullptr, -1, 20, 14, 573, 541, headings, {.columnWidths = widths},
         {{{E::Open, "reportList_Open"}}}},
        {"PushButton1", K::PushButton, nullptr, -1, 626, 535, 69, 20, "Close", {.isDefault = true, .isCancel = true},
         {{{E::Action, "PushButton1_Action"}}}},
        {"checkPrint", K::PushButton, nullptr, -1, 626, 503, 69, 20, "Print", {}, {{{E::Action, "checkPrint_Action"}}}},
        {"StaticText1", K::Label, nullptr, -1, 605, 14, 100, 31, caption, {.textAlign = 1, .multiline = true}, {}},
        {"txtTotal", K::Label, nullptr, -1, 605, 49, 100, 20, "", {.bold = true, .textAlign = 1}, {}},
    }};
}

constexpr auto kCheckControls = ledgerControls(kCheckHeadings, kCheckWidths, "Total Check Expenditures");
constexpr auto kCashControls = ledgerControls(kOtherHeadings, kOtherWidths, "Total Cash Expenditures");
constexpr auto kDebitControls = ledgerControls(kOtherHeadings, kOtherWidths, "Total Debit Expenditures");
constexpr auto kDepositControls = ledgerControls(kOtherHeadings, kOtherWidths, "Total Deposits");
// Expenditures mix checks with other types, so this list keeps the check column.
constexpr auto kExpenditureControls = ledgerControls(kCheckHeadings, kCheckWidths, "Total Expenditures");

// Written out rather than built by ledgerControls: the product pop-ups take the top of the
// right-hand side, so the caption and total stand 92 lower (14 becomes 106, 49 becomes 141). The
// names "category" and "categoryID" are the ones ledgerProductRefresh and category_Change look up.
const platform::ControlRow kByProductControls[] = {
    {"reportList", K::Listbox, nullptr, -1, 20, 14, 573, 541, kOtherHeadings, {.columnWidths = kOtherWidths},
     {{{E::Open, "reportList_Open"}}}},
    {"PushButton1", K::PushButton, nullptr, -1, 626, 535, 69, 20, "Close", {.isDefault = true, .isCancel = true},
     {{{E::Action, "PushButton1_Action"}}}},
    {"checkPrint", K::PushButton, nullptr, -1, 626, 503, 69, 20, "Print", {}, {{{E::Action, "checkPrint_Action"}}}},
    {"StaticText1", K::Label, nullptr, -1, 605, 106, 100, 31, "Total Product Expenditures",
     {.textAlign = 1, .multiline = true}, {}},
    {"txtTotal", K::Label, nullptr, -1, 605, 141, 100, 20, "", {.textAlign = 1}, {}},
    {"STcategory", K::Label, nullptr, -1, 600, 14, 115, 20, "Products Purchased", {}, {}},
    {"category", K::PopupMenu, nullptr, -1, 600, 34, 115, 20, "Select...", {}, {{{E::Change, "category_Change"}}}},
    {"categoryID", K::PopupMenu, nullptr, -1, 680, 59, 35, 20, nullptr, {.hidden = true}, {}},
};

// One letter a column, in heading order: date, check, amount and ID have the R. The shorter string
// below has no letter for the hidden key.
constexpr const char* kCheckAlignments = "LRRLLLRR";
constexpr const char* kOtherAlignments = "LRLLLRR";

// The amount column is summed for the box: 6 in the lists with a check column, 5 in the others.
constexpr TotalBox kCheckTotal{495, 565, "Courier", {"Total: ", 450}, TotalSource::ColumnSum, 6, 557};
// The box's left side, 495, is also the last separator of the lists, and its right side, 565, is
// the frame's, so it continues the amount column downwards.
constexpr TotalBox kOtherTotal{495, 565, "Courier", {"Total: ", 450}, TotalSource::ColumnSum, 5, 557};

// The printout leaves out Additional Info and ID, which the window shows.
constexpr PrintText kCheckHeadingsPrinted[] = {
    {"Type", 25}, {"Date", 65}, {"Check ", 130}, {"Description", 185}, {"Purchased", 340}, {"Amount", 500}};
// Each separator stands 5 points left of the heading after it (60 before 65, 125 before 130). The
// printer takes a column's room from these lines, so a heading, its cells and its separator must
// move together.
constexpr int kCheckSeparators[] = {60, 125, 180, 335, 495};
// The first number is the list's cell, not the printed column: cell 5, Additional Info, is skipped
// and the amount is cell 6. Amounts are in Courier because right alignment counts every character
// as equally wide.
constexpr RowStep kCheckRowSteps[] = {
    useFont("Arial"), cellAt(0, 25), cellAt(1, 65), cellAt(2, 130), cellAt(3, 185), cellAt(4, 340),
    useFont("Courier"), cellRightAt(6, 563)};
// As for checks, but the description keeps its first 22 characters and the product its first 25,
// with no mark where they were cut.
constexpr RowStep kExpenditureRowSteps[] = {
    useFont("Arial"), cellAt(0, 25), cellAt(1, 65), cellAt(2, 130), cellCutAt(3, 185, 22), cellCutAt(4, 340, 25),
    useFont("Courier"), cellRightAt(6, 563)};

// Without the check column the description starts at 140 instead of 185, and the product at 305
// instead of 340.
constexpr PrintText kOtherHeadingsPrinted[] = {
    {"Type", 25}, {"Date", 65}, {"Description", 140}, {"Purchased", 305}, {"Amount", 500}};
constexpr int kOtherSeparators[] = {60, 135, 300, 495};
constexpr RowStep kOtherRowSteps[] = {
    useFont("Arial"), cellAt(0, 25), cellAt(1, 65), cellAt(2, 140), cellAt(3, 305),
    useFont("Courier"), cellRightAt(5, 563)};

// The type column is 10 points wider than in the other lists, 20 to 70 instead of 20 to 60, which
// gives the word "Deposit" more room. The date column gives up those points; everything from 140
// on is unchanged.
constexpr PrintText kDepositHeadingsPrinted[] = {
    {"Type", 25}, {"Date", 75}, {"Description", 140}, {"Purchased", 305}, {"Amount", 500}};
constexpr int kDepositSeparators[] = {70, 135, 300, 495};
constexpr RowStep kDepositRowSteps[] = {
    useFont("Arial"), cellAt(0, 25), cellAt(1, 75), cellAt(2, 140), cellAt(3, 305),
    useFont("Courier"), cellRightAt(5, 563)};

// A layout holds only views of the arrays above and a pointer to its total box, all of which last
// as long as the program.
constexpr PrintLayout kCheckPrint{
    {"Check Report", 225}, kCheckHeadingsPrinted, kCheckSeparators, kCheckRowSteps, &kCheckTotal};
constexpr PrintLayout kCashPrint{
    {"Cash Report", 225}, kOtherHeadingsPrinted, kOtherSeparators, kOtherRowSteps, &kOtherTotal};
constexpr PrintLayout kDebitPrint{
    {"Debit Report", 225}, kOtherHeadingsPrinted, kOtherSeparators, kOtherRowSteps, &kOtherTotal};
constexpr PrintLayout kDepositPrint{
    {"Deposit Report", 225}, kDepositHeadingsPrinted, kDepositSeparators, kDepositRowSteps, &kOtherTotal};
constexpr PrintLayout kByProductPrint{
    {"By Product Report", 225}, kOtherHeadingsPrinted, kOtherSeparators, kOtherRowSteps, &kOtherTotal};
constexpr PrintLayout kExpenditurePrint{
    {"Expenditures Report", 205}, kCheckHeadingsPrinted, kCheckSeparators, kExpenditureRowSteps, &kCheckTotal};

// The four reports of one type share a statement and differ in the type they bind, which must be
// spelled as the Type column stores it. Of these four only checks ask for the check column.
void checkReport(ReportWindow& window) {
    listTransactions(window, kTransactionsOfType, {QStringLiteral("Check")}, Columns::WithCheck);
}
void cashReport(ReportWindow& window) {
    listTransactions(window, kTransactionsOfType, {QStringLiteral("Cash")}, Columns::WithoutCheck);
}
void debitReport(ReportWindow& window) {
    listTransactions(window, kTransactionsOfType, {QStringLiteral("Debit")}, Columns::WithoutCheck);
}
void depositReport(ReportWindow& window) {
    listTransactions(window, kTransactionsOfType, {QStringLiteral("Deposit")}, Columns::WithoutCheck);
}
void expendituresReport(ReportWindow& window) {
    listTransactions(window, kExpenditureTransactions, {}, Columns::WithCheck);
}
// The handler holds the window by reference, so it may run only while that window exists. Its name
// must match the Change event in kByProductControls.
void byProductSetUp(ReportWindow& window) {
    window.onGuarded("category_Change", [&window] { category_Change(window); });
}

// Ties together the controls, alignments, print layout and filling function of one report. All
// four must describe the same columns, which the compiler cannot check.
const ReportDescriptor kCheck{
    "reportCheck", "Check Report", kCheckControls, kCheckAlignments, kCheckPrint, nullptr, checkReport};
const ReportDescriptor kCash{
    "reportCash", "Cash Report", kCashControls, kOtherAlignments, kCashPrint, nullptr, cashReport};
const ReportDescriptor kDebit{
    "reportDebit", "Debit Report", kDebitControls, kOtherAlignments, kDebitPrint, nullptr, debitReport};
const ReportDescriptor kDeposit{
    "reportDeposit", "Deposit Report", kDepositControls, kOtherAlignments, kDepositPrint, nullptr, depositReport};
const ReportDescriptor kExpenditures{"reportExpenditures", "Expenditures Report", kExpenditureControls,
                                     kCheckAlignments, kExpenditurePrint, nullptr, expendituresReport};
// The only descriptor with a set-up function. Its last function fills the pop-ups, not the list:
// rows come when category_Change runs for an entry.
const ReportDescriptor kByProduct{"reportByProduct", "By Product Report", kByProductControls, kOtherAlignments,
                                  kByProductPrint, byProductSetUp, ledgerProductRefresh};

}  // namespace

void showReportCheck() { showReport(kCheck); }
void showReportCash() { showReport(kCash); }
void showReportDebit() { showReport(kDebit); }
void showReportDeposit() { showReport(kDeposit); }
void showReportByProduct() { showReport(kByProduct); }
void showReportExpenditures() { showReport(kExpenditures); }

}  // namespace reports

// Stored invoices on the Invoice tab: browsing to both ends, the editor by status, changing,
// adding and deleting lines of a stored invoice, voiding it, and saves that are refused or fail.
#include "InvoiceFixture.h"
#include "platform/ErrorGuard.h"

namespace invoices_testing {
namespace {

// The down arrow goes to older invoices and ends at the first; the up arrow goes to newer ones and
// ends at the last.
constexpr const char* kAtFirst = "You are at your first invoice.";
constexpr const char* kAtLast = "You are at your last Invoice. Click 'New' to create a new Invoice.";

// Every stored row of both invoice tables, as text.
QVariantList invoiceRows() {
    // In SQL, joining text with a null gives null for the whole row, which would hide every other
    // difference in it. Columns that may be null therefore go through coalesce, and a column added
    // here that may be null needs the same.
    QVariantList rows = query("select invoiceNumber || '|' || coalesce(poNumber, '') || '|' || invoiceDate || '|' || "
                              "customerID || '|' || terms || '|' || status || '|' || coalesce(fromEstimate, '-') || "
                              "'|' || active from tblInvoices order by invoiceNumber");
    rows += query("select lineID || '|' || invoiceNumber || '|' || coalesce(itemID, '-') || '|' || "
                  "coalesce(serviceID, '-') || '|' || description || '|' || price || '|' || quantity || '|' || "
                  "discount || '|' || comments || '|' || primaryTax || '|' || fromProject || '|' || status "
                  "from tblInvoiceItems order by lineID");
    return rows;
}

using Stored = InvoiceTest;

TEST_F(Stored, TheArrowsStopAtBothEnds) {
    // From a new invoice with nothing stored, down gives the one message expected here.
    arrowDown();
    arrowUp();
    EXPECT_EQ(shown(), QStringList{kAtFirst});  // nothing stored yet; up from a new invoice is silent
    saveDocument("Alpha", {{"First", "1", "1"}});
    saveDocument("Beta", {{"Second", "2", "1"}});
    shown().clear();

    // The newest invoice comes first, then 1001. One step further in either direction keeps the
    // invoice shown and adds one message, which is why exactly two are expected at the end.
    arrowDown();
    EXPECT_EQ(text("txtInvoiceNumber"), "1002");
    EXPECT_EQ(text("customer"), "Beta");
    arrowDown();
    EXPECT_EQ(text("txtInvoiceNumber"), "1001");
    arrowDown();
    EXPECT_EQ(text("txtInvoiceNumber"), "1001");
    EXPECT_EQ(row(0)[3], "First");
    arrowUp();
    arrowUp();
    EXPECT_EQ(text("txtInvoiceNumber"), "1002");
    EXPECT_EQ(shown(), (QStringList{kAtFirst, kAtLast}));
    EXPECT_TRUE(visible("invoiceSaveChanges"));
    EXPECT_FALSE(visible("invoiceSave"));
    EXPECT_TRUE(enabled("paymentButton"));
}

TEST_F(Stored, ALoadShowsTheStoredTermsAndTheCustomersPresentRate) {
    saveDocument("Beta", {{"Bolts", "2", "3"}});
    // Changed behind the saved invoice, so that what is read from the invoice can be told from
    // what is read from the customer.
    execute("update tblCustomers set primaryTax = 0.09, customerTerms = 'Net 60' where customerID = 2");
    chooseCustomer("Alpha");
    type("txtDiscount", "2");
    type("txtCode", "left over");
    arrowDown();
    // The terms come from the invoice, still Net 30 and not Net 60, while the rate shown is the
    // customer's new 0.09. That rate does not reach lines already saved, which stay at 0.07.
    EXPECT_EQ(text("txtTerms"), "Net 30");
    EXPECT_EQ(text("txtTaxRate"), "0.09");
    EXPECT_EQ(row(0)[11], "0.07");  // the line keeps the rate it was saved with
    // Loading an invoice empties the code field but leaves the typed discount where it is.
    EXPECT_EQ(text("txtDiscount"), "2");
    EXPECT_TRUE(text("txtCode").isEmpty());
}

TEST_F(Stored, SavingAnUnchangedInvoiceChangesNothing) {
    chooseCustomer("Alpha");
    type("txtPO", "77");
    // Values finer than a cent would show up as changed if the save wrote back rounded figures.
    addLine("Odd price", "3.333", "3", "0.005");
    click("invoiceSave");
    // A date stored with its time, as the payments write it.
    execute("update tblInvoices set invoiceDate = '2024-02-03 14:15:16' where invoiceNumber = 1001");
    const QVariantList before = invoiceRows();

    // The tab is loaded after the date was changed in the database, so the save has the time of
    // day to lose. The comparison covers all stored rows, not just this invoice's.
    arrowDown();
    click("invoiceSaveChanges");

    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    EXPECT_EQ(invoiceRows(), before);
    EXPECT_EQ(text("txtInvoiceNumber"), "1002");
}

TEST_F(Stored, ChangedAddedAndDeletedLinesAreStoredAndLoadAgain) {
    saveDocument("Alpha", {{"Keep", "10", "1"}, {"Change", "20", "1"}, {"Drop", "30", "1"}});
    // A line of another invoice with a high key: the added line must get 58, one above the highest
    // in the table, not one above this invoice's own lines.
    execute("insert into tblInvoiceItems (lineID, invoiceNumber) values (57, 999)");
    arrowDown();

    clickRow(2);
    click("invoiceDeleteEntry");
    // Deleting a stored line writes to the database straight away, before any click on Save
    // Changes; edits and added lines wait for that click.
    EXPECT_EQ(query("select description from tblInvoiceItems where invoiceNumber = 1001 order by lineID"),
              (QVariantList{"Keep", "Change"}));  // gone at once
    doubleClickRow(1);
    EXPECT_EQ(text("txtPrice"), "20.00");
    type("txtQuantity", "4");
    click("invoiceEditItem");
    addLine("Added", "5", "2");
    // Column 8 marks a line not stored yet, which the save has to insert instead of update.
    EXPECT_EQ(row(2)[8], "New");
    type("txtTerms", "On receipt");
    EXPECT_TRUE(unsaved());
    click("invoiceSaveChanges");

    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    // The changed line keeps its key 2, so it was updated in place, and key 3 of the deleted line
    // is not used again.
    EXPECT_EQ(query("select lineID || ' ' || description || ' ' || quantity from tblInvoiceItems "
                    "where invoiceNumber = 1001 order by lineID"),
              (QVariantList{"1 Keep 1.0", "2 Change 4.0", "58 Added 2.0"}));
    EXPECT_EQ(scalar("select terms from tblInvoices where invoiceNumber = 1001"), "On receipt");
    EXPECT_FALSE(unsaved());

    arrowDown();
    EXPECT_EQ(rowCount(), 3);
    EXPECT_EQ(row(2).mid(3, 5), (QStringList{"Added", "5.00", "2", "0.60", "10.00"}));
    // The lines come to 10 + 4 x 20 + 2 x 5 = 100.00, and Alpha's 6% adds 6.00.
    EXPECT_EQ(totals(), (QStringList{"0.00", "100.00", "6.00", "106.00"}));
}

TEST_F(Stored, VoidingLocksTheEditorAndGivesTheStockBack) {
    chooseCustomer("Alpha");
    type("txtCode", "widget");
    click("invoiceItem");
    addLine({}, {}, "3");
    click("invoiceSave");
    ASSERT_EQ(stockShown("WIDGET"), "7");
    arrowDown();

    // Choosing the status locks the editor at once, before anything is saved. The popup and Save
    // Changes stay open, or the choice could be neither taken back nor stored.
    chooseStatus("Void");
    for (const char* locked : {"customer", "invoiceList", "txtCode", "txtDate", "invoiceAddItem", "invoiceDeleteEntry"})
        EXPECT_FALSE(enabled(locked)) << locked;
    for (const char* open : {"popStatus", "invoiceSaveChanges", "paymentButton"}) EXPECT_TRUE(enabled(open)) << open;
    click("invoiceSaveChanges");

    EXPECT_EQ(query("select status from tblInvoices where invoiceNumber = 1001"), QVariantList{"Void"});
    EXPECT_EQ(query("select status from tblInvoiceItems"), QVariantList{"Void"});
    // Saving the void gives back the 3 widgets the invoice took, from 7 to 10, and marks its line
    // Void as well.
    EXPECT_EQ(stockShown("WIDGET"), "10");

    arrowDown();
    EXPECT_EQ(text("popStatus"), "Void");
    EXPECT_FALSE(enabled("invoiceAddItem"));
    // Choosing Open on the loaded void invoice unlocks the editor without a save. The Save button
    // for new invoices stays disabled, because a stored one is shown.
    chooseStatus("Open");
    EXPECT_TRUE(enabled("invoiceAddItem"));
    EXPECT_FALSE(enabled("invoiceSave"));
}

TEST_F(Stored, ChangesWithoutACustomerAreRefusedAndKept) {
    saveDocument("Alpha", {{"Line", "1", "1"}});
    const QVariantList before = invoiceRows();
    arrowDown();
    chooseCustomer("Select...");
    // Two things are wrong here and one message is expected: the customer is checked first and the
    // date is not reached. Both typed states stay on the tab for correction.
    type("txtDate", "not a date");
    click("invoiceSaveChanges");
    EXPECT_EQ(shown(), QStringList{kChooseCustomer});
    EXPECT_EQ(invoiceRows(), before);
    EXPECT_EQ(text("txtInvoiceNumber"), "1001");
    EXPECT_EQ(text("txtDate"), "not a date");
}

// Whether the tab shows stored invoice 1001 rather than a new one.
class FailedWrite : public InvoiceTest, public ::testing::WithParamInterface<bool> {};

// Runs once for each kind of save, the insert of a new invoice and the update of a stored one. The
// choice of Beta gives the stored case a change to the invoice itself besides its new line.
TEST_P(FailedWrite, LeavesTheTabAsItWasAndSaysSoOnce) {
    const bool stored = GetParam();
    if (stored) {
        saveDocument("Alpha", {{"Stored", "1", "1"}});
        arrowDown();
    }
    chooseCustomer("Beta");
    addLine("Typed", "2", "2");
    // Taken before the trigger is set, so equality afterwards means that no part of the failed
    // save stayed behind.
    const QVariantList before = invoiceRows();
    const QString number = text("txtInvoiceNumber");
    // The last write of either save fails; what came before it must go too.
    execute("create trigger refuse before insert on tblInvoiceItems begin select raise(abort, 'disk full'); end");
    shown().clear();

    click(stored ? "invoiceSaveChanges" : "invoiceSave");

    EXPECT_EQ(shown(), QStringList{platform::kUnexpectedErrorText});
    EXPECT_EQ(invoiceRows(), before);
    // The tab must not move on to another invoice, and the typed line must still count as unsaved,
    // so the save can be tried again.
    EXPECT_EQ(text("txtInvoiceNumber"), number);
    EXPECT_EQ(text("customer"), "Beta");
    EXPECT_EQ(row(rowCount() - 1)[3], "Typed");
    EXPECT_TRUE(unsaved());
}

// Bool() runs the test with false and true; the names New and Stored replace the bare index in the
// test list.
INSTANTIATE_TEST_SUITE_P(Tabs, FailedWrite, ::testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("Stored") : std::string("New"); });

}  // namespace
}  // namespace invoices_testing

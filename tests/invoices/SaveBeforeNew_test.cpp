// "New" on the Invoice tab and its save-before-new window: when it asks, and what its answers do.
#include "InvoiceFixture.h"
#include "invoices/ConfirmSaveInvoice.h"

namespace invoices_testing {
namespace {

using invoices::confirmSaveInvoice;

// New either starts a fresh invoice at once or opens the question and waits. The tests tell the
// two apart by whether question() is null.
class NewInvoice : public InvoiceTest {
protected:
    static confirmSaveInvoice* question() { return confirmSaveInvoice::ifOpen(); }
    void answer(const char* button) {
        ASSERT_NE(question(), nullptr);
        testing_support::click(question(), button);
        settle();
    }
};

TEST_F(NewInvoice, StartsAtOnceWhenNothingWouldBeLost) {
    // A purchase order number or a code left in the entry fields does not count as work to save:
    // New clears both without asking.
    type("txtPO", "55");
    type("txtCode", "left over");
    click("PushButton8");
    EXPECT_EQ(question(), nullptr);
    EXPECT_TRUE(text("txtPO").isEmpty());
    EXPECT_TRUE(text("txtCode").isEmpty());

    saveDocument("Alpha", {{"Line", "1", "1"}});
    arrowDown();
    click("PushButton8");  // a stored invoice without changes
    EXPECT_EQ(question(), nullptr);
    EXPECT_EQ(text("txtInvoiceNumber"), "1002");
}

TEST_F(NewInvoice, NoDropsTheUnsavedInvoice) {
    chooseCustomer("Alpha");
    addLine("Unsaved", "1", "1");
    click("PushButton8");
    EXPECT_EQ(question()->label("StaticText1")->text(), "Do you want to save before proceeding?");
    EXPECT_EQ(question()->windowTitle(), "Please confirm...");
    answer("saveNo");
    EXPECT_EQ(question(), nullptr);
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(text("customer"), "Select...");
    EXPECT_FALSE(unsaved());
    // The one row was there before the test, so nothing was written for the dropped invoice.
    EXPECT_EQ(scalar("select COUNT(*) from tblInvoices"), 1);
}

TEST_F(NewInvoice, YesSavesWithTheChecksOfTheSaveButton) {
    addLine("No customer yet", "1", "1");  // refused: the list stays empty
    chooseCustomer("Alpha");
    addLine("Line", "4", "1");
    // The line was accepted while Alpha was chosen; without a customer the save behind Yes must
    // refuse it.
    chooseCustomer("Select...");
    click("PushButton8");
    answer("saveYes");
    EXPECT_EQ(shown().last(), kChooseCustomer);
    EXPECT_EQ(scalar("select COUNT(*) from tblInvoices"), 1);
    // A refused save also stops New. The line is still there, so the user can choose a customer
    // and try again.
    EXPECT_EQ(rowCount(), 1);  // the invoice waits for its customer

    chooseCustomer("Beta");
    click("PushButton8");
    answer("saveYes");
    // The invoice is stored for the customer chosen at the time of saving, Beta, not for Alpha,
    // who was chosen when the line was added.
    EXPECT_EQ(query("select customerID from tblInvoices where invoiceNumber = 1001"), QVariantList{2});
    EXPECT_EQ(text("txtInvoiceNumber"), "1002");
    EXPECT_EQ(rowCount(), 0);
}

// Here Yes has to save changes to invoice 1001 instead of creating one: the added line joins the
// stored line under the same number, and only then does the new invoice 1002 appear.
TEST_F(NewInvoice, AStoredInvoiceWithUnsavedLinesAsksToo) {
    saveDocument("Alpha", {{"Line", "1", "1"}});
    arrowDown();
    addLine("Added", "2", "1");
    click("PushButton8");
    answer("saveYes");
    EXPECT_EQ(query("select description from tblInvoiceItems where invoiceNumber = 1001 order by lineID"),
              (QVariantList{"Line", "Added"}));
    EXPECT_EQ(text("txtInvoiceNumber"), "1002");
}

}  // namespace
}  // namespace invoices_testing

// What other folders read and do through the Invoice tab's view: the shown invoice, the paid
// state, the save before printing, and the new invoice a conversion fills.
#include "InvoiceFixture.h"
#include "app/AppState.h"
#include "app/DocumentTabViews.h"
#include "app/TabPanel.h"
#include "invoices/ConfirmSaveInvoice.h"
#include <cmath>

namespace invoices_testing {
namespace {

// Each test starts from the InvoiceTest set-up, so the catalogue and both customers are there
// before the view is used.
class View : public InvoiceTest {
protected:
    // Fetched from the application state on each call rather than kept, so a test reaches the tab
    // by the same route as code in other folders. The pointer is used without a check and needs
    // the tab to exist.
    static app::InvoiceTabView& view() { return *app::state().invoiceTab(); }
};

TEST_F(View, ReadsTheShownInvoice) {
    chooseCustomer("Beta");
    addLine("Odd", "3.333", "3");
    EXPECT_EQ(view().invoiceNumber(), 1001);
    EXPECT_FALSE(view().invoiceIsStored());
    EXPECT_EQ(view().customerId(), 2);
    EXPECT_EQ(view().status(), "Open");
    // The total keeps its decimals past the cent: 3 x 3.333 = 9.999, Beta's rate of 0.07 adds
    // 0.69993, together 10.69893. Both sides are decimals, so the comparison is exact and a total
    // rounded to 10.70 would fail.
    EXPECT_EQ(view().total(), *platform::Decimal::ofDecimalText("10.69893"));
    ASSERT_EQ(view().lines().size(), 1);
    EXPECT_EQ(view().lines()[0].price, 3.333);

    click("invoiceSave");
    // Saving leaves a new invoice on the tab, so the arrow brings 1001 back before it is read as a
    // stored one.
    arrowDown();
    EXPECT_EQ(view().invoiceNumber(), 1001);
    EXPECT_TRUE(view().invoiceIsStored());
    EXPECT_EQ(view().invoiceDate(), text("txtDate"));
    EXPECT_EQ(view().total(), *platform::Decimal::ofDecimalText("10.69893"));
}

TEST_F(View, ThePaidStateChangesTheTabOnlyWhenItShowsThatInvoice) {
    saveDocument("Alpha", {{"One", "1", "1"}});
    saveDocument("Alpha", {{"Two", "2", "1"}});
    arrowDown();  // 1002

    // 1002 is shown, so a state meant for 1001 must leave both the status and the editor alone.
    view().showPaidState(1001, "Paid");
    EXPECT_EQ(text("popStatus"), "Open");
    EXPECT_TRUE(enabled("invoiceAddItem"));

    view().showPaidState(1002, "Paid");
    EXPECT_EQ(text("popStatus"), "Paid");
    // Paid locks the status popup and the list as well as the entry controls, which is stricter
    // than Void, where the popup stays open. The payment button is checked separately because it
    // must stay usable.
    for (const char* locked : {"invoiceList", "customer", "txtCode", "txtDate", "popStatus", "invoiceSaveChanges",
                               "invoiceAddItem", "invoiceDeleteEntry"})
        EXPECT_FALSE(enabled(locked)) << locked;
    EXPECT_TRUE(enabled("paymentButton"));

    // Going back to Open must undo the whole lock. The Save button stays hidden, since a stored
    // invoice is saved with the other button, invoiceSaveChanges.
    view().showPaidState(1002, "Open");
    EXPECT_EQ(text("popStatus"), "Open");
    for (const char* open : {"invoiceList", "customer", "popStatus", "invoiceSaveChanges", "invoiceAddItem",
                             "invoiceDeleteEntry", "paymentButton"})
        EXPECT_TRUE(enabled(open)) << open;
    EXPECT_FALSE(visible("invoiceSave"));
}

TEST_F(View, SavesBeforePrintingAndReloadsTheSavedInvoice) {
    EXPECT_EQ(view().saveIfUnsavedAndReload(), std::nullopt);  // a new invoice, never saved
    // With no customer chosen the line is not taken, which is why "Printed" is row 0 further down.
    addLine("Refused", "1", "1");
    chooseCustomer("Alpha");
    addLine("Printed", "5", "2");
    // Taking the customer away after the line is in gives an invoice with work to save that the
    // save has to refuse. The caller then gets no number and so has nothing to print.
    chooseCustomer("Select...");
    EXPECT_EQ(view().saveIfUnsavedAndReload(), std::nullopt);
    EXPECT_EQ(shown().last(), kChooseCustomer);

    chooseCustomer("Alpha");
    // The returned number and the number shown are the same: after this save the tab goes back to
    // the saved invoice, not on to a new one as after the Save button.
    EXPECT_EQ(view().saveIfUnsavedAndReload(), 1001);
    EXPECT_EQ(text("txtInvoiceNumber"), "1001");
    EXPECT_EQ(row(0)[3], "Printed");
    EXPECT_FALSE(unsaved());
    EXPECT_EQ(view().saveIfUnsavedAndReload(), 1001);  // stored and unchanged: printed as it is
    // The table holds one row before the tab saves anything, so 2 means one invoice was written
    // and the repeated call added none.
    EXPECT_EQ(scalar("select COUNT(*) from tblInvoices"), 2);
}

// The braces give, in order, the customer, the lines, the estimate number and the project number,
// with 0 for the source that does not apply. The line's rate of 0.05 differs from Beta's 0.07 on
// purpose of the check: it shows which of the two the line ends up with.
app::InvoiceConversion estimateConversion() {
    app::InvoiceLine line;
    line.itemCode = "WIDGET";
    line.description = "From estimate";
    line.price = 12.5;
    line.quantity = 2;
    line.discount = 1;
    line.taxRate = 0.05;
    line.comments = "Quoted";
    return {2, {line}, 12, 0};
}

TEST_F(View, AConversionFillsANewInvoiceAndItsSourceIsInvoicedWithTheSave) {
    execute("insert into tblEstimates (estimateNumber, customerID, status, active) values (12, 2, 'Open', 'Yes')");
    showPage(app::EstimatePage);
    // Called while the Estimate page is in front, so the check after it proves that filling also
    // brings the Invoice page forward.
    view().fillNewInvoice(estimateConversion());

    EXPECT_EQ(window->tabPanel(app::kTabPanelName)->value(), app::InvoicePage);
    EXPECT_EQ(text("customer"), "Beta");
    EXPECT_EQ((QStringList{text("txtTaxRate"), text("txtTerms")}), (QStringList{"0.07", "Net 30"}));
    // The line amount is 2 x 12.5 - 1 = 24.00, and its tax is 24.00 x 0.05 = 1.20. The line keeps
    // its own rate although the tab shows the customer's 0.07.
    EXPECT_EQ(row(0), (QStringList{"", "WIDGET", "", "From estimate", "12.5", "2", "1.20", "24.00", "", "0", "",
                                   "0.05", "Quoted", "1"}));
    EXPECT_EQ(totals(), (QStringList{"1.00", "24.00", "1.20", "25.20"}));
    EXPECT_TRUE(visible("invoiceSave"));
    EXPECT_TRUE(unsaved());
    type("txtDiscount", "5");  // left in the entry field: not a discount of the invoice
    EXPECT_EQ(app::state().invoiceTab()->total(), *platform::Decimal::ofDecimalText("25.2"));

    click("invoiceSave");
    // The estimate's number is stored on the invoice, and the estimate turns to Invoiced with this
    // save. Filling alone does not mark it, as the discarded conversion in the last test shows.
    EXPECT_EQ(query("select fromEstimate from tblInvoices where invoiceNumber = 1001"), QVariantList{12});
    EXPECT_EQ(query("select status from tblEstimates where estimateNumber = 12"), QVariantList{"Invoiced"});
}

TEST_F(View, AProjectConversionKeepsTheProjectOnItsLinesAndTheInvoiceNumberOnTheProject) {
    execute("insert into tblProjects (projectID, customerID, status, active) values (7, 5, 'Open', 'Yes')");
    app::InvoiceLine job;
    job.serviceCode = "REPAIR";
    job.description = "Two hours";
    job.price = 40;
    job.quantity = 2;
    job.taxRate = 0.06;
    job.projectId = 7;
    job.seconds = 7200;
    view().fillNewInvoice({5, {job}, 0, 7});
    EXPECT_EQ(row(0)[9], "7");
    EXPECT_EQ(row(0)[10], "7200");
    // A line typed by hand on an invoice that came from a project takes that project too, so both
    // stored lines carry 7.
    addLine("By hand", "1", "1");
    EXPECT_EQ(row(1)[9], "7");

    click("invoiceSave");
    EXPECT_EQ(query("select fromProject from tblInvoiceItems order by lineID"), (QVariantList{7, 7}));
    EXPECT_EQ(query("select status || ' ' || toInvoice from tblProjects where projectID = 7"),
              QVariantList{"Invoiced 1001"});
    // The project must be gone from the tab after the save, or lines of the next new invoice would
    // be booked to it.
    EXPECT_TRUE(text("txtFromProject").isEmpty());
}

TEST_F(View, AConversionAsksBeforeUnsavedWorkIsLostAndADiscardedInvoiceLeavesItsSource) {
    execute("insert into tblEstimates (estimateNumber, customerID, status, active) values (12, 2, 'Open', 'Yes')");
    chooseCustomer("Alpha");
    addLine("Unsaved work", "1", "1");
    // The unsaved line makes this call open the question instead of filling, and the conversion
    // has to be held until the answer comes.
    view().fillNewInvoice(estimateConversion());
    EXPECT_EQ(row(0)[3], "Unsaved work");  // nothing is filled before the answer
    testing_support::click(invoices::confirmSaveInvoice::ifOpen(), "saveYes");
    settle();
    // Yes stores the typed invoice as 1001 first; only then is the conversion filled in, under the
    // next number. The count is limited to 1001 because the table has another row from the start.
    EXPECT_EQ(scalar("select COUNT(*) from tblInvoices where invoiceNumber = 1001"), 1);
    EXPECT_EQ(text("txtInvoiceNumber"), "1002");
    EXPECT_EQ(row(0)[3], "From estimate");

    // The filled invoice is itself unsaved work, so New asks again. No drops it, and estimate 12
    // stays Open and can still be invoiced.
    click("PushButton8");
    testing_support::click(invoices::confirmSaveInvoice::ifOpen(), "saveNo");
    settle();
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(query("select status from tblEstimates where estimateNumber = 12"), QVariantList{"Open"});
}

}  // namespace
}  // namespace invoices_testing

// The invoice operations that no control reaches: the guarded down arrow, and a new invoice
// that drops the shown one.
#include "InvoiceFixture.h"
#include "invoices/InvoiceTab.h"

namespace invoices_testing {
namespace {

struct GuardCase {
    const char* name;
    const char* shownNumber;  // nullptr: the number the tab shows on its own
    QStringList messages;
    // The number label's text once the call returns; for a refused move it equals the number shown
    // before.
    const char* numberAfter;
};

class MinimumInvoice : public InvoiceTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(MinimumInvoice, GoesDownOnlyFromAboveTheNumberingSeed) {
    // One stored invoice takes number 1001, so the tab stands at the next number and has exactly
    // one invoice below it.
    saveDocument("Alpha", {{"First", "1", "1"}});
    const GuardCase& c = GetParam();
    // Only the label is overwritten and no invoice is loaded, so the outcome follows from the
    // number shown.
    if (c.shownNumber) window->label("txtInvoiceNumber")->setText(c.shownNumber);

    window->invoiceTab().minimumInvoice();

    EXPECT_EQ(shown(), c.messages);
    EXPECT_EQ(text("txtInvoiceNumber"), c.numberAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MinimumInvoice,
    ::testing::Values(GuardCase{"NewInvoice", nullptr, {}, "1001"},
                      GuardCase{"FirstInvoice", "1001", {"You are at your first invoice."}, "1001"},
                      GuardCase{"SeedRow", "1000", {"This is your first invoice."}, "1000"},
                      GuardCase{"BelowTheSeed", "7", {"This is your first invoice."}, "7"}),
    [](const auto& info) { return std::string(info.param.name); });

class CreateNewInvoice : public InvoiceTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CreateNewInvoice, DropsTheShownInvoiceAndEmptiesTheLineEntry) {
    // True starts from a stored invoice brought back with the down arrow, false from a new one
    // that has only a customer chosen.
    if (GetParam()) {
        saveDocument("Alpha", {{"Stored", "1", "1"}});
        arrowDown();
    } else {
        chooseCustomer("Alpha");
    }
    addLine("Unsaved", "2", "1");
    // Filled after the line is added, so that a field found empty at the end was emptied by the
    // call under test.
    for (const char* field : {"txtCode", "txtDescription", "txtPrice", "txtQuantity", "txtComments", "txtPO",
                              "txtDiscount"})
        type(field, "5");
    // Counted just before the call, with the added line still unsaved: an equal count afterwards
    // shows that the call neither stored that line nor deleted a stored one.
    const QVariant storedLines = scalar("select COUNT(*) from tblInvoiceItems");

    window->invoiceTab().createNewInvoice();

    // The stored invoice holds 1001, so the new one gets 1002; where nothing was saved, 1001 is
    // still free.
    EXPECT_EQ(text("txtInvoiceNumber"), GetParam() ? "1002" : "1001");
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(text("customer"), "Select...");
    EXPECT_TRUE(visible("invoiceSave"));
    for (const char* field : {"txtCode", "txtDescription", "txtPrice", "txtQuantity", "txtComments"})
        EXPECT_TRUE(text(field).isEmpty()) << field;
    EXPECT_EQ(text("txtDiscount"), "5");  // a new invoice keeps what was typed there
    EXPECT_EQ(scalar("select COUNT(*) from tblInvoiceItems"), storedLines);
    EXPECT_FALSE(unsaved());
}

INSTANTIATE_TEST_SUITE_P(NewAndStored, CreateNewInvoice, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Stored" : "New"; });

}  // namespace
}  // namespace invoices_testing

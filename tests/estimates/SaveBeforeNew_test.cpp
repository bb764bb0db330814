// "New" on the Estimate tab and its save-before-new window: when it asks, and what its answers do.
#include "EstimateFixture.h"
#include "estimates/ConfirmSaveEstimate.h"

namespace estimates_testing {
namespace {

using estimates::confirmSaveEstimate;

// Tests drive the window through answer(), and use question() to see whether it was asked at all.
class NewEstimate : public EstimateTest {
protected:
    // Null when no question is open, which is how the tests prove that nothing was asked.
    static confirmSaveEstimate* question() { return confirmSaveEstimate::ifOpen(); }
    void answer(const char* button) {
        // On failure only answer() returns; the test itself continues.
        ASSERT_NE(question(), nullptr);
        testing_support::click(question(), button);
        settle();
    }
};

// Two cases need no question: text typed into the entry fields but never added as a line, and a
// stored estimate shown without changes.
TEST_F(NewEstimate, StartsAtOnceWhenNothingWouldBeLost) {
    type("estCode", "left over");
    type("estDiscount", "3");
    click("PushButton29");
    EXPECT_EQ(question(), nullptr);
    EXPECT_TRUE(text("estCode").isEmpty());
    EXPECT_TRUE(text("estDiscount").isEmpty());

    saveDocument("Alpha", {{"Line", "1", "1"}});
    arrowDown();
    click("PushButton29");  // a stored estimate without changes
    EXPECT_EQ(question(), nullptr);
    EXPECT_EQ(text("estEstimateNumber"), "1002");
}

TEST_F(NewEstimate, NoDropsTheUnsavedEstimate) {
    chooseCustomer("Alpha");
    addLine("Unsaved", "1", "1");
    click("PushButton29");
    EXPECT_EQ(question()->label("StaticText1")->text(), "Do you want to save before proceeding?");
    // The question does not block the test, so the tab can be examined while it is still open.
    EXPECT_EQ(rowCount(), 1);  // nothing changes before the answer
    answer("saveNo");
    EXPECT_EQ(question(), nullptr);
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(text("estCustomer"), "Select...");
    EXPECT_FALSE(unsaved());
    EXPECT_EQ(scalar("select COUNT(*) from tblEstimates"), 1);
}

TEST_F(NewEstimate, YesSavesWithTheChecksOfTheSaveButton) {
    chooseCustomer("Alpha");
    addLine("Line", "4", "1");
    clickRow(0);
    // Adding and then deleting a line leaves the new estimate changed but empty, so "New" still
    // asks, and "Yes" meets the check for an unfinished estimate.
    click("estimateDeleteEntry");  // changed, and nothing left to save
    click("PushButton29");
    answer("saveYes");
    // Works without choosing a customer again because the refused save left Alpha on the tab.
    addLine("Line", "4", "1");
    chooseCustomer("Select...");
    click("PushButton29");
    answer("saveYes");
    EXPECT_EQ(shown(), (QStringList{kFinishFirst, kCustomerForSave}));
    EXPECT_EQ(scalar("select COUNT(*) from tblEstimates"), 1);
    EXPECT_EQ(rowCount(), 1);  // the estimate waits for its customer

    chooseCustomer("Beta");
    click("PushButton29");
    answer("saveYes");
    // Customer 2 is Beta, so the customer chosen last is the one saved.
    EXPECT_EQ(query("select customerID from tblEstimates where estimateNumber = 1001"), QVariantList{2});
    EXPECT_EQ(text("estEstimateNumber"), "1002");
    EXPECT_EQ(rowCount(), 0);
}

TEST_F(NewEstimate, AStoredEstimateWithEditedLinesAsksToo) {
    saveDocument("Alpha", {{"Line", "1", "1"}});
    arrowDown();
    doubleClickRow(0);
    type("estQuantity", "5");
    click("estimateEditItem");
    click("PushButton29");
    answer("saveYes");
    // Quantity 5 is stored before the tab moves on to 1002.
    EXPECT_EQ(query("select quantity from tblEstimateItems where estimateNumber = 1001"), QVariantList{5.0});
    EXPECT_EQ(text("estEstimateNumber"), "1002");
}

TEST_F(NewEstimate, TheArrowsAskBeforeAnAddedLineIsLost) {
    saveDocument("Alpha", {{"First", "1", "1"}});
    saveDocument("Beta", {{"Second", "2", "1"}});
    arrowDown();
    EXPECT_EQ(question(), nullptr) << "a new estimate without lines is left unasked";
    addLine("Added", "5", "1");

    arrowDown();
    ASSERT_NE(question(), nullptr);
    // Closing the window without an answer cancels the move: 1002 stays on the tab with its added
    // line.
    question()->close();  // stays
    settle();
    EXPECT_EQ(text("estEstimateNumber"), "1002");
    EXPECT_EQ(rowCount(), 2);

    // The end of the list is checked before unsaved work, so no question appears when the arrow
    // cannot move anyway.
    arrowUp();  // the newest already: the stop message, nothing is left
    EXPECT_EQ(question(), nullptr);
    arrowDown();
    answer("saveNo");
    // The move that raised the question is carried out after the answer, here without storing
    // "Added".
    EXPECT_EQ(text("estEstimateNumber"), "1001");
    EXPECT_EQ(query("select description from tblEstimateItems order by lineID"), (QVariantList{"First", "Second"}));

    arrowUp();
    addLine("Added", "5", "1");
    arrowDown();
    answer("saveYes");
    // After "Yes" the arrow also goes on to 1001, not to a new estimate as the save button would.
    EXPECT_EQ(text("estEstimateNumber"), "1001");
    EXPECT_EQ(query("select description from tblEstimateItems where estimateNumber = 1002 order by lineID"),
              (QVariantList{"Second", "Added"}));
    EXPECT_FALSE(unsaved());
}

// Deleting a line of a stored estimate removes it from the table at once, so no unsaved change
// remains; in an estimate never saved, the same click leaves a change behind.
TEST_F(NewEstimate, DeletingAStoredLineLeavesNothingToAskAbout) {
    saveDocument("Alpha", {{"Kept", "1", "1"}, {"Deleted", "2", "1"}});
    arrowDown();
    clickRow(1);
    click("estimateDeleteEntry");
    EXPECT_FALSE(unsaved());
    click("PushButton29");
    EXPECT_EQ(question(), nullptr);
    EXPECT_EQ(text("estEstimateNumber"), "1002");
    EXPECT_EQ(query("select description from tblEstimateItems"), QVariantList{"Kept"});
}

}  // namespace
}  // namespace estimates_testing

// What other folders read and do through the Estimate tab's view: the shown estimate and the
// save before printing.
#include "EstimateFixture.h"
#include "app/AppState.h"
#include "app/DocumentTabViews.h"

namespace estimates_testing {
namespace {

class View : public EstimateTest {
protected:
    static app::EstimateTabView& view() { return *app::state().estimateTab(); }
};

TEST_F(View, ReadsTheShownEstimate) {
    EXPECT_EQ(view().estimateNumber(), 1001);
    EXPECT_FALSE(view().estimateIsStored());
    saveDocument("Alpha", {{"Line", "1", "1"}});
    arrowDown();
    EXPECT_EQ(view().estimateNumber(), 1001);
    EXPECT_TRUE(view().estimateIsStored());
}

TEST_F(View, SavesBeforePrintingAndReloadsTheSavedEstimate) {
    EXPECT_EQ(view().saveIfUnsavedAndReload(), std::nullopt);  // a new estimate, never saved
    chooseCustomer("Alpha");
    addLine("Printed", "5", "2");
    chooseCustomer("Select...");
    EXPECT_EQ(view().saveIfUnsavedAndReload(), std::nullopt);
    EXPECT_EQ(shown(), QStringList{kCustomerForSave});

    chooseCustomer("Alpha");
    EXPECT_EQ(view().saveIfUnsavedAndReload(), 1001);
    EXPECT_EQ(text("estEstimateNumber"), "1001");
    EXPECT_EQ(row(0)[3], "Printed");
    EXPECT_TRUE(visible("estimateSaveChanges"));
    EXPECT_FALSE(unsaved());

    addLine("Added", "1", "1");
    EXPECT_EQ(view().saveIfUnsavedAndReload(), 1001);
    EXPECT_EQ(rowCount(), 2);
    EXPECT_EQ(view().saveIfUnsavedAndReload(), 1001);  // stored and unchanged: printed as it is
    EXPECT_EQ(scalar("select COUNT(*) from tblEstimateItems"), 2);
    EXPECT_EQ(scalar("select COUNT(*) from tblEstimates"), 2);
}

}  // namespace
}  // namespace estimates_testing

// The estimate operations that no control reaches: a new estimate that drops the shown one,
// and the save that tells a new estimate from a stored one by its number.
#include "EstimateFixture.h"
#include "estimates/EstimateTab.h"

namespace estimates_testing {
namespace {

class Uncalled : public EstimateTest, public ::testing::WithParamInterface<bool> {
protected:
    estimates::EstimateTab& tab() { return window->estimateTab(); }
    // A new estimate with one unsaved line, or stored estimate 1001 with one unsaved line.
    void showChangedEstimate(bool stored) {
        if (stored) {
            saveDocument("Alpha", {{"Stored", "1", "1"}});
            arrowDown();
        } else {
            chooseCustomer("Alpha");
        }
        addLine("Unsaved", "2", "1");
        for (const char* field : {"estCode", "estDescription", "estPrice", "estQuantity", "estComments",
                                  "estDiscount"})
            type(field, "typed");
    }
};

TEST_P(Uncalled, CreateNewEstimateDropsTheShownOneAndEmptiesTheEntry) {
    showChangedEstimate(GetParam());
    const QVariantList before = estimateRows();

    tab().createNewEstimate();

    EXPECT_EQ(text("estEstimateNumber"), GetParam() ? "1002" : "1001");
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(text("estCustomer"), "Select...");
    EXPECT_TRUE(visible("estimateSave"));
    for (const char* field :
         {"estCode", "estDescription", "estPrice", "estQuantity", "estComments", "estDiscount", "estTerms"})
        EXPECT_TRUE(text(field).isEmpty()) << field;
    EXPECT_EQ(estimateRows(), before);
    EXPECT_FALSE(unsaved());
}

TEST_P(Uncalled, DetermineEstimateSaveInsertsANewEstimateAndUpdatesAStoredOne) {
    showChangedEstimate(GetParam());

    EXPECT_EQ(tab().determineEstimateSave(), 1001);

    EXPECT_EQ(query("select estimateNumber || ' ' || description from tblEstimateItems order by lineID"),
              GetParam() ? (QVariantList{"1001 Stored", "1001 Unsaved"}) : QVariantList{"1001 Unsaved"});
    EXPECT_EQ(scalar("select COUNT(*) from tblEstimates where estimateNumber > 1000"), 1);
    EXPECT_EQ(text("estEstimateNumber"), "1002");
}

INSTANTIATE_TEST_SUITE_P(NewAndStored, Uncalled, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Stored" : "New"; });

}  // namespace
}  // namespace estimates_testing

// Stored estimates on the Estimate tab: browsing to both ends, editing and deleting lines of a
// stored estimate, saving it again, the editor by status, and saves that are refused or fail.
#include "EstimateFixture.h"
#include "platform/ErrorGuard.h"

namespace estimates_testing {
namespace {

// Shown when the down arrow finds no older estimate, even if none is stored at all.
constexpr const char* kAtFirst = "You are at your first estimate.";
constexpr const char* kAtLast = "You are at your last Estimate. Click 'New' to create a new Estimate.";

using Stored = EstimateTest;

// Down goes to older estimates and up to newer ones. Each end takes one arrow more than there are
// estimates: the third "down" stops at 1001, the second "up" at 1002, and each adds one message.
TEST_F(Stored, TheArrowsStopAtBothEnds) {
    arrowDown();
    arrowUp();
    EXPECT_EQ(shown(), QStringList{kAtFirst});  // nothing stored yet; up from a new estimate is silent
    saveDocument("Alpha", {{"First", "1", "1"}});
    saveDocument("Beta", {{"Second", "2", "1"}});
    shown().clear();

    arrowDown();
    EXPECT_EQ(text("estEstimateNumber"), "1002");
    arrowDown();
    arrowDown();
    EXPECT_EQ(text("estEstimateNumber"), "1001");
    EXPECT_EQ(text("estCustomer"), "Alpha");
    arrowUp();
    arrowUp();
    EXPECT_EQ(text("estEstimateNumber"), "1002");
    EXPECT_EQ(row(0)[3], "Second");
    EXPECT_EQ(shown(), (QStringList{kAtFirst, kAtLast}));
}

TEST_F(Stored, AnEstimateThatIsNotThereLeavesTheTabAsItWas) {
    saveDocument("Alpha", {{"First", "1", "1"}});
    saveDocument("Beta", {{"Second", "2", "1"}});
    arrowDown();
    // Changed directly in the table, so the tab learns of it only when the next arrow tries to
    // load 1001 and finds no active estimate.
    execute("update tblEstimates set active = 'No' where estimateNumber = 1001");
    arrowDown();
    EXPECT_EQ(text("estEstimateNumber"), "1002");
    EXPECT_EQ(text("estCustomer"), "Beta");
    EXPECT_EQ(row(0)[3], "Second");
    EXPECT_TRUE(visible("estimateSaveChanges"));
}

// An edited line waits for "Save Changes", while a deleted one leaves the table immediately. Both
// have to agree after the reload.
TEST_F(Stored, ALineEditedAndOneDeletedAreWhatIsLoadedAgain) {
    saveDocument("Beta", {{"Kept", "3.333", "3"}, {"Edited", "1234.5", "1"}, {"Deleted", "7", "1"}});
    arrowDown();

    doubleClickRow(1);
    // Adding is disabled while a line is being edited and returns once the edit is written back to
    // the list.
    EXPECT_FALSE(enabled("estimateAddItem"));
    // The editor gets the price without a thousands comma, unlike the list, which shows
    // "1,234.50".
    EXPECT_EQ((QStringList{text("estLineID"), text("estDescription"), text("estPrice"), text("estQuantity")}),
              (QStringList{"2", "Edited", "1234.50", "1"}));
    type("estQuantity", "2");
    type("estDiscount", "9.5");
    click("estimateEditItem");
    EXPECT_TRUE(enabled("estimateAddItem"));
    EXPECT_EQ(window->focusWidget(), window->control("estCode"));
    EXPECT_TRUE(unsaved());
    clickRow(2);
    click("estimateDeleteEntry");
    // "Deleted" is gone before the save, though the edit to the other line is still unsaved.
    EXPECT_EQ(query("select description from tblEstimateItems order by lineID"), (QVariantList{"Kept", "Edited"}));
    // Tax is rounded after adding up: 0.69993 + 172.165 = 172.86493, shown as 172.86. Adding the
    // rounded line taxes, 0.70 and 172.17, would give 172.87.
    EXPECT_EQ(totals(), (QStringList{"9.50", "2,469.50", "172.86", "2,642.36"}));

    click("estimateSaveChanges");
    arrowDown();

    ASSERT_EQ(rowCount(), 2);
    // 3.333 x 3 = 9.999 is shown as 10.00; only the display is rounded.
    EXPECT_EQ(row(0), (QStringList{"1", "", "", "Kept", "3.333", "3", "0.70", "10.00", "", "0.07", "", "0"}));
    EXPECT_EQ(row(1), (QStringList{"2", "", "", "Edited", "1,234.50", "2", "172.17", "2,459.50", "", "0.07", "",
                                   "9.5"}));
    EXPECT_EQ(totals(), (QStringList{"9.50", "2,469.50", "172.86", "2,642.36"}));
    // The stored price keeps its third decimal, which rounding to cents on save would lose.
    EXPECT_EQ(scalar("select price from tblEstimateItems where lineID = 1").toDouble(), 3.333);
}

// The prices have three decimals and the date has a time of day, so a save that wrote back rounded
// amounts or a bare date would change the rows.
TEST_F(Stored, SavingAnUnchangedEstimateChangesNothing) {
    saveDocument("Alpha", {{"Odd price", "3.333", "3"}, {"Other", "0.005", "7"}});
    execute("update tblEstimates set estimateDate = '2024-02-03 14:15:16' where estimateNumber = 1001");
    const QVariantList before = estimateRows();

    arrowDown();
    click("estimateSaveChanges");

    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    EXPECT_EQ(estimateRows(), before);
    EXPECT_EQ(text("estEstimateNumber"), "1002");
}

TEST_F(Stored, ARefusedSaveKeepsTheEditsOnTheTab) {
    saveDocument("Alpha", {{"Line", "1", "1"}});
    const QVariantList before = estimateRows();
    arrowDown();
    addLine("Added", "2", "1");
    chooseCustomer("Select...");
    // Together with the added line, this leaves both a header and a line edit waiting; the refusal
    // must store neither and drop neither.
    type("estTerms", "Changed");

    click("estimateSaveChanges");

    EXPECT_EQ(shown(), QStringList{kCustomerForSave});
    EXPECT_EQ(estimateRows(), before);
    EXPECT_EQ(text("estEstimateNumber"), "1001");
    EXPECT_EQ(rowCount(), 2);
    EXPECT_EQ(text("estTerms"), "Changed");
    EXPECT_TRUE(unsaved());
}

// One way to reach a failing save: from a new estimate or from a stored one.
struct FailureCase {
    const char* name;
    bool stored;
};

class FailedSave : public EstimateTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedSave, LeavesNoHeaderWithoutItsLinesAndKeepsTheTab) {
    if (GetParam().stored) {
        saveDocument("Alpha", {{"Line", "1", "1"}});
        arrowDown();
        // A changed header, so a save that wrote it before failing on the lines would show in the
        // rows.
        type("estTerms", "Changed");
    } else {
        chooseCustomer("Alpha");
    }
    addLine("Refused", "2", "1");
    const QString number = text("estEstimateNumber");
    const QVariantList before = estimateRows();
    // The trigger makes SQLite abort every insert of a line, while the header table can still be
    // written. The save must therefore undo its header when the lines fail.
    execute("create trigger refuseLines before insert on tblEstimateItems begin select raise(abort, 'full'); end");

    click(GetParam().stored ? "estimateSaveChanges" : "estimateSave");

    EXPECT_EQ(shown(), QStringList{platform::kUnexpectedErrorText});
    EXPECT_EQ(estimateRows(), before);
    EXPECT_EQ(text("estEstimateNumber"), number);
    // The added line is the last row in both cases: the only one of a new estimate, the second of
    // the stored one.
    EXPECT_EQ(row(rowCount() - 1)[3], "Refused");
    // Still marked as unsaved, so the work can be saved again later.
    EXPECT_TRUE(unsaved());
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedSave,
                         ::testing::Values(FailureCase{"New", false}, FailureCase{"Stored", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The enabled state of every control the status decides, in the order of `kControls`.
constexpr const char* kControls[] = {
    "estCustomer", "estCustomerID", "estimateList", "estStatus", "convertEstimateToInvoiceButton", "estCode",
    "estTerms", "estDescription", "estPrice", "estQuantity", "estComments", "estDate", "estimateItem",
    "estimateService", "estimateDeleteEntry", "estimateAddItem", "estimateSaveChanges", "estimateSave"};

// The digits must match kControls in number and order, 18 in all. For example,
// "010100000000000000" leaves only the second and fourth controls enabled, estCustomerID and
// estStatus.
struct StatusCase {
    const char* name;
    const char* storedStatus;  // nullptr: a new estimate
    const char* chosenStatus;  // nullptr: none chosen after the load
    const char* enabledControls;  // one digit per control of kControls
    bool saveChangesShown;
};

class EditorByStatus : public EstimateTest, public ::testing::WithParamInterface<StatusCase> {};

// The stored status is put straight into the table before loading, so each case starts from what a
// load alone produces; a chosen status is then applied on top. For a new estimate, choosing "Void"
// changes nothing: both cases expect the same digits.
TEST_P(EditorByStatus, EnablesWhatTheStatusAllows) {
    const StatusCase& c = GetParam();
    if (c.storedStatus) {
        saveDocument("Alpha", {{"Line", "1", "1"}});
        execute("update tblEstimates set status = ? where estimateNumber = 1001", {c.storedStatus});
        arrowDown();
    }
    if (c.chosenStatus) chooseStatus(c.chosenStatus);

    QString enabledControls;
    // Collecting the states into one text lets a failure show all controls at once.
    for (const char* control : kControls) enabledControls += enabled(control) ? '1' : '0';
    EXPECT_EQ(enabledControls, c.enabledControls);
    EXPECT_EQ(visible("estimateSaveChanges"), c.saveChangesShown);
    // Exactly one of the two save buttons is shown, whatever the status.
    EXPECT_EQ(visible("estimateSave"), !c.saveChangesShown);
}

// A stored estimate that is not open keeps its status pop-up and "Save Changes" as they were:
// loaded from a new estimate, "Save Changes" stays disabled until "Open" is chosen again.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorByStatus,
    ::testing::Values(StatusCase{"Open", "Open", nullptr, "111111111111111110", true},
                      StatusCase{"Invoiced", "Invoiced", nullptr, "010100000000000000", true},
                      StatusCase{"Void", "Void", nullptr, "010100000000000000", true},
                      StatusCase{"OpenMadeVoid", "Open", "Void", "010100000000000010", true},
                      StatusCase{"VoidMadeOpen", "Void", "Open", "111111111111111110", true},
                      StatusCase{"New", nullptr, nullptr, "111111111111111101", false},
                      StatusCase{"NewMadeVoid", nullptr, "Void", "111111111111111101", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace estimates_testing

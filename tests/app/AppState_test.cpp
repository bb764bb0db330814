// The shared application state: the tax switch's guard, the two unsaved-changes flags, the
// command registry, the followers of its signals and the registered views.
#include "TestEnvironment.h"
#include "app/AppState.h"
#include "app/DocumentTabViews.h"
#include "platform/ErrorGuard.h"
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using app::AppState;
using app::Document;

// Two guards are nested the way a refresh runs inside a load. The check after the inner one ends
// matters most: that guard found the switch already off, so it has to put back off, not on.
TEST(TaxSwitchOff, RestoresWhatItFoundSoANestedRefreshLeavesTheLoadOff) {
    // Starting from false as well catches a guard that turns the switch on at its end instead of
    // restoring what it found.
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before);
        app::state().setTaxSwitch(before);
        {
            app::TaxSwitchOff load;
            {
                app::TaxSwitchOff refresh;
                EXPECT_FALSE(app::state().taxSwitch());
            }
            EXPECT_FALSE(app::state().taxSwitch());
        }
        EXPECT_EQ(app::state().taxSwitch(), before);
    }
}

TEST(UnsavedChanges, EachDocumentTabKeepsItsOwnFlag) {
    AppState& state = app::state();
    // The state object outlives a single test, so both flags are put into a known position before
    // the first one is raised.
    state.setUnsavedChanges(Document::Invoice, false);
    state.setUnsavedChanges(Document::Estimate, false);
    state.setUnsavedChanges(Document::Invoice, true);
    EXPECT_TRUE(state.hasUnsavedChanges(Document::Invoice));
    EXPECT_FALSE(state.hasUnsavedChanges(Document::Estimate));
    state.setUnsavedChanges(Document::Estimate, true);
    state.setUnsavedChanges(Document::Invoice, false);
    EXPECT_FALSE(state.hasUnsavedChanges(Document::Invoice));
    EXPECT_TRUE(state.hasUnsavedChanges(Document::Estimate));
}

TEST(Commands, RunTheLatestRegistrationAndNothingWithoutOne) {
    AppState& state = app::state();
    QStringList ran;
    state.setCommand(app::Command::ShowAboutBox, {});
    EXPECT_FALSE(state.run(app::Command::ShowAboutBox));
    state.setCommand(app::Command::ShowAboutBox, [&ran] { ran << "first"; });
    state.setCommand(app::Command::ShowAboutBox, [&ran] { ran << "second"; });
    EXPECT_TRUE(state.run(app::Command::ShowAboutBox));
    EXPECT_EQ(ran, QStringList{"second"});
    // The registered lambda holds a reference to the local list, so it has to be withdrawn before
    // the list goes out of scope.
    state.setCommand(app::Command::ShowAboutBox, {});
}

TEST(Followers, AFailingFollowerIsReportedAloneAndFollowersEndWithTheirContext) {
    QStringList followed;
    // Held by pointer so that the context can be destroyed in the middle of the test while the
    // state lives on.
    auto first = std::make_unique<QObject>();
    QObject second;
    app::state().follow(&AppState::customersChanged, first.get(), [] { throw std::runtime_error("broken"); });
    app::state().follow(&AppState::customersChanged, &second, [&followed] { followed << "second"; });

    emit app::state().customersChanged();
    EXPECT_EQ(followed, QStringList{"second"});
    EXPECT_EQ(testing_support::recorder().shown, QStringList{platform::kUnexpectedErrorText});

    // With its context gone the throwing follower no longer runs: the next signal adds another
    // "second", but the message count stays at 1.
    first.reset();
    emit app::state().customersChanged();
    EXPECT_EQ(followed, QStringList({"second", "second"}));
    EXPECT_EQ(testing_support::recorder().shown.size(), 1);
}

// The return values are mere fillers, because the test below compares addresses and asks the tabs
// nothing.
class FakeEstimateTab : public app::EstimateTabView {
public:
    app::CustomerPair customerPair() const override { return {}; }
    long long estimateNumber() const override { return 0; }
    bool estimateIsStored() const override { return false; }
    std::optional<long long> saveIfUnsavedAndReload() override { return std::nullopt; }
};

TEST(Views, AreWithdrawnOnlyByTheirOwner) {
    FakeEstimateTab closing;
    FakeEstimateTab opened;
    app::state().setEstimateTab(&closing);
    app::state().setEstimateTab(&opened);
    // The older tab withdraws after the newer one has taken its place, and this late call must not
    // clear the newer registration.
    app::state().withdrawEstimateTab(&closing);
    EXPECT_EQ(app::state().estimateTab(), &opened);
    app::state().withdrawEstimateTab(&opened);
    EXPECT_EQ(app::state().estimateTab(), nullptr);
}

}  // namespace

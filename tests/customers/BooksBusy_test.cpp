// A save that finds the books busy, another copy of the program holding them for writing: it
// waits for them, with a window once the wait has lasted a moment, and saves once they are free;
// where they stay busy past the wait it says so in words, writes nothing and keeps what was typed,
// which the next try saves.
#include "CustomersFixture.h"
#include "app/BooksBusy.h"
#include "Waits.h"
#include "db/Database.h"
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace customers_testing {
namespace {

using mainwindow::MainWindow;

class BooksBusy : public CustomersTest {
protected:
    void SetUp() override {
        createCompany();
        window_ = openMainWindow();
        app::showWhenSavesWait();
        ASSERT_TRUE(otherCopy_.connect());
        ASSERT_TRUE(otherCopy_.begin());
    }

    MainWindow* window_ = nullptr;
    db::Connection otherCopy_;  // holds the write lock, as another copy saving does
};

TEST_F(BooksBusy, ASaveWaitsWithAWindowAndSavesOnceTheBooksAreFree) {
    // The other copy ends its save once the window says this one waits.
    const bool waitingShown = saveCustomerWaiting(window_, "Waited Ltd", [&] {
        ASSERT_TRUE(otherCopy_.execute("update tblCompanyData set companyName = 'Written Meanwhile'"));
        ASSERT_TRUE(otherCopy_.commit());
    });

    EXPECT_TRUE(waitingShown);
    EXPECT_EQ(shown(), QStringList{kAdded});
    EXPECT_EQ(query("select * from tblCompanyData where companyName = 'Written Meanwhile'").rowCount(), 1);
    EXPECT_EQ(query("select * from tblCustomers where companyName = 'Waited Ltd'").rowCount(), 1);
    ASSERT_TRUE(waitingForBooks());
    EXPECT_FALSE(waitingForBooks()->isVisible());
}

TEST_F(BooksBusy, BooksBusyPastTheWaitAreToldAndWhatWasTypedIsSavedNextTime) {
    saveCustomer(window_, "Kept Ltd", "Keptville");

    EXPECT_EQ(shown(), QStringList{app::kBooksBusy});
    EXPECT_EQ(query("select * from tblCustomers where companyName = 'Kept Ltd'").rowCount(), 0);
    EXPECT_EQ(window_->edit("txtCustomerCompany")->text(), "Kept Ltd");
    EXPECT_EQ(window_->edit("txtCustomerBillCity")->text(), "Keptville");
    ASSERT_TRUE(waitingForBooks());
    EXPECT_FALSE(waitingForBooks()->isVisible());

    otherCopy_.rollback();
    shown().clear();
    click(window_, "customerSave");
    EXPECT_EQ(shown(), QStringList{kAdded});
    EXPECT_EQ(query("select * from tblCustomers where companyName = 'Kept Ltd'").rowCount(), 1);
}

// What was posted meanwhile, such as a report's queued print dialog, runs once the save has ended,
// not inside it, however long the wait; the waiting window sits over the window the save was made in.
TEST_F(BooksBusy, TheWaitRunsNothingPostedAndShowsOverTheSavingWindow) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_, testing_support::kEventWaitMs));
    bool ran = false;
    QStringList shownWhenRan;
    QRect waitingAt;
    const QWindow* over = nullptr;
    const WhenWaitingPainted posting([&] {
        QTimer::singleShot(0, [&] {
            ran = true;
            shownWhenRan = shown();
        });
        waitingAt = waitingForBooks()->geometry();
        over = waitingForBooks()->windowHandle()->transientParent();
    });
    // The other copy ends its save after the window has painted a few times more.
    const WhenWaitingPainted committing([&] { ASSERT_TRUE(otherCopy_.commit()); }, 4);
    saveCustomer(window_, "Posted Ltd");

    ASSERT_TRUE(posting.came());
    EXPECT_TRUE(committing.came());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran; }, testing_support::kEventWaitMs));
    EXPECT_EQ(shownWhenRan, QStringList{kAdded});
    EXPECT_EQ(over, window_->windowHandle());
    EXPECT_LE((waitingAt.center() - window_->geometry().center()).manhattanLength(), 2)
        << waitingAt.x() << ',' << waitingAt.y() << " over " << window_->geometry().x() << ','
        << window_->geometry().y();
}

}  // namespace
}  // namespace customers_testing

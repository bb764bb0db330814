// Another copy of the program, in a process of its own, has begun inserting the next customer and
// holds the books while a customer is saved here: the save waits for it, and each customer is kept
// once, under a number of its own.
#include "ChildProcess.h"
#include "CustomersFixture.h"
#include "app/BooksBusy.h"
#include "platform/ErrorGuard.h"
#include <csignal>

namespace customers_testing {
namespace {

using testing_support::ChildProcess;
using testing_support::kEventWaitMs;

class AnotherCopySavingAtOnce : public CustomersTest {
protected:
    void SetUp() override {
        createCompany();
        window_ = openMainWindow();
        app::showWhenSavesWait();
    }

    mainwindow::MainWindow* window_ = nullptr;
};

TEST_F(AnotherCopySavingAtOnce, BothCustomersAreSavedOnceEachUnderItsOwnNumber) {
    const long long newest = query("select MAX(customerID) from tblCustomers").idxField(1).int64Value();
    ChildProcess otherCopy(OTHER_COPY_CHILD, {"customer"});
    ASSERT_TRUE(otherCopy.waitForOutput("holding", kEventWaitMs)) << otherCopy.end().errors.data();

    const bool waited = saveCustomerWaiting(window_, "This copy", [&] { otherCopy.sendSignal(SIGUSR1); });

    ASSERT_TRUE(otherCopy.waitForEnd(kEventWaitMs));
    EXPECT_TRUE(otherCopy.end().succeeded()) << otherCopy.end().errors.data();
    EXPECT_TRUE(waited);
    EXPECT_EQ(shown(), QStringList{kAdded});
    EXPECT_FALSE(shown().contains(QString::fromUtf8(platform::kUnexpectedErrorText)));
    QStringList saved;
    for (db::RecordSet rows = query("select customerID, companyName from tblCustomers where customerID > ? "
                                    "order by customerID",
                                    {newest});
         !rows.eof(); rows.moveNext())
        saved << rows.idxField(1).stringValue() + ' ' + rows.idxField(2).stringValue();
    EXPECT_EQ(saved, QStringList({QString::number(newest + 1) + " Other copy", QString::number(newest + 2) + " This copy"}));
}

}  // namespace
}  // namespace customers_testing

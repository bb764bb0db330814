// Work handed back to the window thread runs there, every piece of it in the order handed, even
// when several come before the window thread turns; work of an application that has ended never
// runs under the next one.
#include "ChildProcess.h"
#include "Waits.h"
#include "platform/threads/HandBack.h"
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

TEST(HandBack, TwoHandedBackBeforeTheWindowThreadTurnsBothRunThereInOrder) {
    platform::HandBack& handBack = platform::HandBack::onWindowThread();
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    for (int work = 0; work < 2; ++work)
        std::thread([&, work] {
            handBack.post([&, work] {
                ran.push_back(work);
                threads.push_back(std::this_thread::get_id());
            });
        }).join();
    EXPECT_TRUE(ran.empty());
    ASSERT_TRUE(QTest::qWaitFor([&ran] { return ran.size() == 2; }, testing_support::kEventWaitMs));
    EXPECT_EQ(ran, (std::vector<int>{0, 1}));
    EXPECT_EQ(threads, (std::vector<std::thread::id>(2, std::this_thread::get_id())));
    QCoreApplication::processEvents();
    EXPECT_EQ(ran.size(), 2U);
}

TEST(HandBack, WorkOfAnApplicationThatEndedIsDroppedNotRunUnderTheNext) {
    const testing_support::ChildEnd end = testing_support::runProgram(HAND_BACK_ENDING_CHILD);
    EXPECT_TRUE(end.succeeded()) << end.errors.constData();
    EXPECT_EQ(end.output.toStdString(),
              "ran under the first\ndropped as the first ended\ndropped while no application ran\nran under the second\n");
}

}  // namespace

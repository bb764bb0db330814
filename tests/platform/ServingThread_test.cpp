// Threads that serve a queue of work: one work at a time, in order, on a thread of their own; at
// their end, what was handed before runs and a wait sees the end; with the application, they end
// in the order they started.
#include "ChildProcess.h"
#include "platform/threads/ServingThread.h"
#include <algorithm>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

namespace {

TEST(ServingThread, RunsTheWorkHandedToItOneAtATimeInOrderOnAThreadOfItsOwn) {
    constexpr int kWorks = 100;
    // Written by the works alone, read once the thread has ended.
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    {
        platform::ServingThread serving(QStringLiteral("test"));
        for (int work = 0; work < kWorks; ++work)
            serving.add([&order, &threads, work] {
                order.push_back(work);
                threads.push_back(std::this_thread::get_id());
            });
    }
    ASSERT_EQ(order.size(), size_t(kWorks));
    for (int work = 0; work < kWorks; ++work) EXPECT_EQ(order[size_t(work)], work);
    EXPECT_NE(threads.front(), std::this_thread::get_id());
    EXPECT_EQ(std::count(threads.begin(), threads.end(), threads.front()), kWorks);
}

TEST(ServingThread, EndsOnceWhatWasHandedBeforeHasRunAndWakesAWaitingWorkToSeeTheEnd) {
    std::mutex mutex;
    std::condition_variable ends;
    bool sawTheEnd = false, ranAfter = false;
    {
        platform::ServingThread serving(QStringLiteral("test"), [&] {
            const std::lock_guard lock(mutex);
            ends.notify_all();
        });
        serving.add([&] {
            std::unique_lock lock(mutex);
            ends.wait(lock, [&] { return serving.isEnding(); });
            sawTheEnd = true;
        });
        serving.add([&] { ranAfter = true; });
    }
    EXPECT_TRUE(sawTheEnd);
    EXPECT_TRUE(ranAfter);
}

TEST(ServingThread, ThreadsEndWithTheApplicationInTheOrderTheyStarted) {
    const testing_support::ChildEnd end = testing_support::runProgram(SERVING_THREADS_ENDING_CHILD);
    EXPECT_TRUE(end.succeeded()) << end.errors.constData();
    EXPECT_EQ(end.output.toStdString(), "handed on as the first ended\ndropped\n");
}

}  // namespace

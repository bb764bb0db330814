#pragma once
// Holds the suites listed in tests/thread-free-suites.txt to their word: a test of one that starts
// a thread in its own process is told, and its run fails, since the thread suite no longer runs it.
#include <gtest/gtest.h>
#include <QSet>
#include <QString>

namespace testing_support {

class ThreadFreeSuites : public ::testing::EmptyTestEventListener {
public:
    ThreadFreeSuites();
    void OnTestStart(const ::testing::TestInfo&) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;
    // Whether a listed suite's test started a thread.
    bool broken() const { return broken_; }

private:
    QSet<QString> suites_;
    long startedBefore_ = 0;
    bool broken_ = false;
};

}  // namespace testing_support

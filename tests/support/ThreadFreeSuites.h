#pragma once
// Holds the suites listed in tests/thread-free-suites.txt to their word: a test of one that starts
// a thread, in its own process or in a child of it (ThreadsStarted.h), is told, and its run fails,
// since the thread suite no longer runs it. A list that cannot be read fails the run too: every
// suite would then go unchecked.
#include <gtest/gtest.h>
#include <QSet>
#include <QString>

namespace testing_support {

class ThreadFreeSuites : public ::testing::EmptyTestEventListener {
public:
    // `list`: the list's path.
    explicit ThreadFreeSuites(const QString& list);
    void OnTestStart(const ::testing::TestInfo&) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;
    // Whether a listed suite's test started a thread, or the list could not be read.
    bool broken() const { return broken_; }

private:
    QSet<QString> suites_;
    long startedBefore_ = 0;
    bool broken_ = false;
};

}  // namespace testing_support

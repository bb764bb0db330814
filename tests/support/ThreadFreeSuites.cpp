/*
 * Loads the listed suite names once, then compares the count of started threads before and after
 * each test. A listed suite whose count moved sets a flag that is never cleared, so one such test
 * fails the run.
 */
#include "ThreadFreeSuites.h"
#include "ReachableCopy.h"
#include "ThreadsStarted.h"
#include <QFile>
#include <QTextStream>
#include <cstdio>

namespace testing_support {

ThreadFreeSuites::ThreadFreeSuites(const QString& list) {
    // Failure here leaves the run unbroken: this process's own threads are still counted.
    if (!shareThreadsStarted(QFile::encodeName(reachableCopiesFolder()).constData()))
        std::fprintf(stderr, "The threads of the tests' children go uncounted: no count could be made for them.\n");
    QFile file(list);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        broken_ = true;
        std::fprintf(stderr, "Cannot read the thread-free suites' list %s (%s): no suite is checked.\n",
                     qUtf8Printable(list), qUtf8Printable(file.errorString()));
        return;
    }
    QTextStream lines(&file);
    for (QString line; lines.readLineInto(&line);)
        if (!line.isEmpty() && !line.startsWith('#')) suites_.insert(line);
}

void ThreadFreeSuites::OnTestStart(const ::testing::TestInfo&) { startedBefore_ = threadsStarted(); }

void ThreadFreeSuites::OnTestEnd(const ::testing::TestInfo& test) {
    // Ended threads stay in the count, so 4 before and 5 after flags a listed suite even when that
    // thread has already finished.
    if (threadsStarted() == startedBefore_ || !suites_.contains(QString::fromUtf8(test.test_suite_name()))) return;
    broken_ = true;
    std::fprintf(stderr, "%s.%s started a thread, in its process or a child: take %s off tests/thread-free-suites.txt, "
                         "so that the thread suite runs it.\n", test.test_suite_name(), test.name(), test.test_suite_name());
}

}  // namespace testing_support

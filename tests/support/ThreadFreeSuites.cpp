#include "ThreadFreeSuites.h"
#include "PreloadShim.h"
#include <QFile>
#include <QTextStream>
#include <atomic>
#include <cstdio>
#include <pthread.h>

namespace {

std::atomic<long> threadsStarted{0};

}  // namespace

// Every thread the test's process starts, through Qt, the standard library or any other, is
// counted on its way to the C library's (or a sanitizer's) own.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*run)(void*),
                              void* argument) {
    static const auto real =
        preload_shim::next<int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*)>("pthread_create");
    ++threadsStarted;
    return real(thread, attributes, run, argument);
}

namespace testing_support {

ThreadFreeSuites::ThreadFreeSuites() {
    QFile list(QStringLiteral(COBALTQUILL_THREAD_FREE_SUITES));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    QTextStream lines(&list);
    for (QString line; lines.readLineInto(&line);)
        if (!line.isEmpty() && !line.startsWith('#')) suites_.insert(line);
}

void ThreadFreeSuites::OnTestStart(const ::testing::TestInfo&) { startedBefore_ = threadsStarted; }

void ThreadFreeSuites::OnTestEnd(const ::testing::TestInfo& test) {
    if (threadsStarted == startedBefore_ || !suites_.contains(QString::fromUtf8(test.test_suite_name()))) return;
    broken_ = true;
    std::fprintf(stderr, "%s.%s started a thread: take %s off tests/thread-free-suites.txt, so that the thread suite "
                         "runs it.\n", test.test_suite_name(), test.name(), test.test_suite_name());
}

}  // namespace testing_support

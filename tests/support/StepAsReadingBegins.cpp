/*
 * Puts a copy of SQLite's default VFS in its place, whose xOpen gives main database files a method
 * table with another xShmLock. That lock function counts readers' locks and runs the step at the
 * chosen one, then hands the call on. All objects share one state, so only one may live at a time,
 * and only connections opened after its construction are counted.
 */
#include "StepAsReadingBegins.h"
#include <atomic>
#include <mutex>
#include <sqlite3.h>
#include <stdexcept>

namespace testing_support {

namespace {

// A reading takes a reader's lock of the log's index shared: the first of them, or one of its
// read marks.
constexpr int kFirstReaderLock = 3;
constexpr int kLastReaderLock = 7;

struct Stepping {
    std::mutex mutex;
    std::atomic<bool> armed{false};
    std::atomic<int> begun{0};
    int at = 0;
    std::function<void()> step;
    sqlite3_vfs* real = nullptr;
    const sqlite3_io_methods* realMethods = nullptr;  // of the database files the real VFS opens
    sqlite3_io_methods methods{};                     // the same, but for xShmLock
    sqlite3_vfs vfs{};
};

// Never deleted, since connections still open keep pointers to the tables in it.
Stepping& stepping() {
    static Stepping* const all = new Stepping;
    return *all;
}

// Kept per thread, so readings on other threads still count while the step runs.
thread_local bool inStep = false;

int lockStepping(sqlite3_file* file, int offset, int count, int flags) {
    Stepping& all = stepping();
    const bool readerTakesItsLock = flags == (SQLITE_SHM_LOCK | SQLITE_SHM_SHARED) && count == 1 &&
                                    offset >= kFirstReaderLock && offset <= kLastReaderLock;
    // fetch_add returns the count before: with `at` 2, the first reading gets 1 and passes, the
    // second gets 2 and runs the step. The attempt counts whether or not the lock is then granted.
    if (readerTakesItsLock && !inStep && all.armed.load() && all.begun.fetch_add(1) + 1 == all.at) {
        inStep = true;
        all.step();
        inStep = false;
    }
    return all.realMethods->xShmLock(file, offset, count, flags);
}

int openStepping(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    Stepping& all = stepping();
    const int opened = all.real->xOpen(all.real, name, file, flags, outFlags);
    if (opened != SQLITE_OK || !(flags & SQLITE_OPEN_MAIN_DB) || !file->pMethods) return opened;
    const std::lock_guard lock(all.mutex);
    // The first main database file opened supplies the table to copy; a file that comes with a
    // different table keeps its own.
    if (!all.realMethods) {
        all.realMethods = file->pMethods;
        all.methods = *file->pMethods;
        all.methods.xShmLock = lockStepping;
    }
    if (file->pMethods == all.realMethods) file->pMethods = &all.methods;
    return opened;
}

}  // namespace

StepAsReadingBegins::StepAsReadingBegins(int at, std::function<void()> step) {
    Stepping& all = stepping();
    {
        const std::lock_guard lock(all.mutex);
        // Done once per process; later objects reuse the same VFS and only set a new step.
        if (!all.real) {
            all.real = sqlite3_vfs_find(nullptr);
            all.vfs = *all.real;
            all.vfs.zName = "step-as-reading-begins";
            all.vfs.pNext = nullptr;
            all.vfs.xOpen = openStepping;
        }
        all.at = at;
        all.step = std::move(step);
        all.begun = 0;
        // Armed last, because lockStepping reads `at` and the step without the mutex.
        all.armed = true;
    }
    // Registered as the default, so connections that name no VFS go through it.
    if (sqlite3_vfs_register(&all.vfs, 1) != SQLITE_OK) throw std::runtime_error("cannot step as readings begin");
}

StepAsReadingBegins::~StepAsReadingBegins() {
    Stepping& all = stepping();
    all.armed = false;
    // Connections still open keep it: it stays registered, no longer the default.
    sqlite3_vfs_register(all.real, 1);
}

int StepAsReadingBegins::begun() const { return stepping().begun.load(); }

}  // namespace testing_support

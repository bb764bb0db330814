/*
 * Puts a copy of SQLite's default VFS in front as the new default, changed only in how files open.
 * A main database file opened through it gets a method table whose xClose waits on a condition
 * variable, unless the test's own thread closes it. One Hold carries the state for the whole
 * process, so connections opened before a HeldReadings exists are not held.
 */
#include "HeldReadings.h"
#include <condition_variable>
#include <mutex>
#include <sqlite3.h>
#include <stdexcept>
#include <thread>

namespace testing_support {

namespace {

struct Hold {
    std::mutex mutex;
    std::condition_variable changed;
    bool holding = false;
    int held = 0;
    int round = 0;  // the readings held in an earlier round are let go
    std::thread::id test;
    sqlite3_vfs* real = nullptr;
    const sqlite3_io_methods* realMethods = nullptr;  // of the database files the real VFS opens
    sqlite3_io_methods methods{};                     // the same, but for xClose
    sqlite3_vfs vfs{};
};

// Never freed, so a connection that closes late in the process still finds its mutex and tables.
Hold& hold() {
    static Hold* const all = new Hold;
    return *all;
}

int closeHeld(sqlite3_file* file) {
    Hold& all = hold();
    {
        std::unique_lock lock(all.mutex);
        if (all.holding && std::this_thread::get_id() != all.test) {
            // The round is noted on arrival: a reading stopped in round 3 leaves once the count is
            // 4, while one arriving later notes 4 and waits.
            const int round = all.round;
            ++all.held;
            all.changed.notify_all();
            all.changed.wait(lock, [&all, round] { return !all.holding || all.round != round; });
            --all.held;
        }
    }
    // The real table goes back before the real close, which runs outside the lock so that other
    // readings can proceed.
    file->pMethods = all.realMethods;
    return all.realMethods->xClose(file);
}

int openHeld(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    Hold& all = hold();
    const int opened = all.real->xOpen(all.real, name, file, flags, outFlags);
    if (opened != SQLITE_OK || !(flags & SQLITE_OPEN_MAIN_DB) || !file->pMethods) return opened;
    const std::lock_guard lock(all.mutex);
    if (!all.realMethods) {
        all.realMethods = file->pMethods;
        all.methods = *file->pMethods;
        all.methods.xClose = closeHeld;
    }
    // The copied table stands in for one real table only; a file with another keeps its own.
    if (file->pMethods == all.realMethods) file->pMethods = &all.methods;
    return opened;
}

}  // namespace

HeldReadings::HeldReadings() {
    Hold& all = hold();
    {
        const std::lock_guard lock(all.mutex);
        // Built once and reused, since connections from an earlier holder may still point to it.
        if (!all.real) {
            all.real = sqlite3_vfs_find(nullptr);
            all.vfs = *all.real;
            all.vfs.zName = "held-readings";
            all.vfs.pNext = nullptr;
            all.vfs.xOpen = openHeld;
        }
        all.holding = true;
        all.test = std::this_thread::get_id();
    }
    if (sqlite3_vfs_register(&all.vfs, 1) != SQLITE_OK) throw std::runtime_error("cannot hold the readings");
}

HeldReadings::~HeldReadings() {
    // Readings are released first, so none stays blocked once the holder is gone.
    letGo();
    // Connections still open keep it: it stays registered, no longer the default.
    sqlite3_vfs_register(hold().real, 1);
}

bool HeldReadings::waitForHeld(int count, std::chrono::milliseconds most) const {
    Hold& all = hold();
    std::unique_lock lock(all.mutex);
    return all.changed.wait_for(lock, most, [&all, count] { return all.held >= count; });
}

void HeldReadings::letGoOfThoseHeld() {
    Hold& all = hold();
    const std::lock_guard lock(all.mutex);
    // `holding` stays set, so only the earlier rounds pass.
    ++all.round;
    all.changed.notify_all();
}

void HeldReadings::letGo() {
    Hold& all = hold();
    const std::lock_guard lock(all.mutex);
    all.holding = false;
    all.changed.notify_all();
}

}  // namespace testing_support

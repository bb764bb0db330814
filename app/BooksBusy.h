#pragma once
// A save that finds the books busy: another copy of the program is writing them. The save waits
// for them (db::kWindowWriteWaitMs), with a window that says so once the wait has lasted a moment;
// where it still cannot write, nothing was written, the user is told in words, and what they typed
// stays where it is, to be saved again.
#include "db/Database.h"

namespace app {

extern const char* const kBooksBusy;        // "Another copy of Cobaltquill is saving to the books, ..."
extern const char* const kWaitingForBooks;  // "Waiting for another copy of Cobaltquill to finish saving..."

// The window shown while a save waits for the books; once, at start-up.
void showWhenSavesWait();

// After a write that failed: kBooksBusy where the books were busy, the unexpected-error text for
// any other failure.
void reportFailedWrite(const db::Connection& connection);

}  // namespace app

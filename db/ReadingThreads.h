#pragma once
// The threads that read apart. They live as long as the program, and the thread free last takes
// the next reading, so that what a reading frees is there for the next one on the same thread
// instead of kept, thread by thread, by the C library. A reading never waits behind another:
// when every thread is busy, one more starts. Hand-overs go through the standard library's mutex,
// which a ThreadSanitizer build sees.
//
// What the program freed goes back to the system once no reading has run for a quiet spell: a
// reading that starts meanwhile finds the memory the last one freed, and the window that lists
// what was read builds its list undisturbed.
#include <chrono>
#include <functional>
#include <future>

namespace db {

// Long beside the time a window takes to list what was read (an action takes well under 100 ms),
// short beside a person's pause between two reports. Giving the memory back sooner would take the
// C library's locks while the window still builds, and the next reading would take the memory
// from the system again, page by page.
inline constexpr std::chrono::milliseconds kQuietSpell{500};

// A reading answers the hand-over of what it read, which runs once its thread is free for the
// next reading. Neither may throw.
using Reading = std::function<std::function<void()>()>;

// Runs `read` on a reading thread; from any thread.
void runOnReadingThread(Reading read);

// Freed memory goes back to the system once no reading has run for a quiet spell from now, as
// after every reading; for work that freed much outside the readings (a long list closed). The
// future is ready once it has gone back. From any thread.
std::shared_future<void> returnFreedMemoryWhenQuiet();

}  // namespace db

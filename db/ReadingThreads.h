#pragma once
// The threads that read apart. They live as long as the program, and the thread free last takes
// the next reading, so that what a reading frees is there for the next one on the same thread
// instead of kept, thread by thread, by the C library. A reading never waits behind another:
// when every thread is busy, one more starts. Hand-overs go through the standard library's mutex,
// which a ThreadSanitizer build sees.
#include <functional>

namespace db {

// A reading answers the hand-over of what it read, which runs once its thread is free for the
// next reading. Neither may throw.
using Reading = std::function<std::function<void()>()>;

// Runs `read` on a reading thread; from any thread.
void runOnReadingThread(Reading read);

}  // namespace db

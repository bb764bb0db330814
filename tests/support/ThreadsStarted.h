#pragma once
// The threads started by a test's process and by every child of it that counts them (each program
// of the tests links ThreadsStarted.cpp): one count in a small file that they all map, so that
// counting adds no write to those the kill harness counts and no call that a shim fails. The test's
// process makes the file and names it in COBALTQUILL_THREADS_STARTED, which its children inherit;
// a process that finds no such file counts its own threads alone.

namespace testing_support {

// Makes the count in `folder`, which the children must be able to reach, and names it for the
// children started from now on; false, with nothing named, where it cannot be made there. A
// process that inherited a count already keeps that one.
bool shareThreadsStarted(const char* folder);

// The threads started so far, by this process and by the children that share its count.
long threadsStarted();

}  // namespace testing_support

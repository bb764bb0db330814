#pragma once
// What the C library keeps of freed memory, handed back to the system.

namespace platform {

// Called once a long work has freed what it took, from any thread.
void returnFreedMemory();

}  // namespace platform

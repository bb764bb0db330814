#pragma once
// What the C library keeps of freed memory, handed back to the system.

namespace platform {

// A sanitizer's own allocator holds the memory there; the C library's trim would walk arenas that
// were never set up, and crashes doing so. g++ names the sanitizer in a macro, clang in a feature.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kFreedMemoryReturns = false;
#elif defined(__has_feature)
inline constexpr bool kFreedMemoryReturns = !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer);
#else
inline constexpr bool kFreedMemoryReturns = true;
#endif

// Called once a long work has freed what it took, from any thread.
void returnFreedMemory();

}  // namespace platform

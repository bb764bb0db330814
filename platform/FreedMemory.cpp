#include "platform/FreedMemory.h"
#include <malloc.h>

namespace platform {

void returnFreedMemory() {
    // A sanitizer's own allocator holds the memory there; the C library's trim would walk arenas
    // that were never set up, and crashes doing so.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    ::malloc_trim(0);
#endif
}

}  // namespace platform

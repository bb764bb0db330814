/*
 * Hands free heap memory back through malloc_trim, except in sanitizer builds.
 */
#include "platform/FreedMemory.h"
#include <malloc.h>

namespace platform {

void returnFreedMemory() {
    if constexpr (kFreedMemoryReturns) ::malloc_trim(0);
}

}  // namespace platform

#include "platform/files/ThisUser.h"
#include <atomic>
#include <unistd.h>

namespace platform::files {

namespace {

// Read on the print worker too; -1 for none named.
std::atomic<long long> namedUser{-1};

}  // namespace

uid_t thisUser() {
    const long long named = namedUser.load(std::memory_order_relaxed);
    return named < 0 ? ::geteuid() : uid_t(named);
}

void setThisUserForTesting(std::optional<uid_t> user) {
    namedUser.store(user ? static_cast<long long>(*user) : -1, std::memory_order_relaxed);
}

}  // namespace platform::files

#pragma once
// The user whose files count as this program's own where ownership decides: which links are
// followed and whether the private folder is ours. That is the effective user; a test names
// another, so that an ordinary user can stand in files of its own for another user's.
#include <optional>
#include <sys/types.h>

namespace platform::files {

uid_t thisUser();

// Set by tests only, before the files are looked at; nothing names the effective user again.
void setThisUserForTesting(std::optional<uid_t> user);

}  // namespace platform::files

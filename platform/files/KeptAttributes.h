#pragma once
// What a file carries besides its owner, group and mode, for a new file that is to take its place:
// its access list (ACL), exactly, and its extended attributes: the user's (user.*), the system's
// others (system.*, such as an NFSv4 access list), and, for root, the trusted and security ones
// (trusted.*, security.*), which only root may give. Another user's security.* attributes are
// the system's own, which it gives a new file itself.
#include <QString>

namespace platform::files {

// Gives the file open as `to` the access list and attributes of `name` in `folder` (never
// followed where it is a link), and takes from it any access list it has that `name` has not,
// such as the default one of its folder: it lets in no one the file did not. True where it now
// carries them all, or there are none (a disk that keeps none); false where any could not be read
// or given: the new file would lose them.
bool carryAttributes(int folder, const QString& name, int to);

}  // namespace platform::files

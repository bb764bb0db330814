#pragma once
// What a file carries besides its owner, group and mode, for a new file that is to take its place:
// its access list (ACL) and the user's extended attributes (user.*). Others (security.*, which
// the system sets itself, trusted.*) are not the user's to carry.
#include <QString>

namespace platform::files {

// Gives the file open as `to` the ACL and user.* attributes of `name` in `folder` (never followed
// where it is a link). True where it now has them all, or there are none (a disk that keeps none);
// false where any could not be read or given: the new file would lose them.
bool copyAttributes(int folder, const QString& name, int to);

}  // namespace platform::files

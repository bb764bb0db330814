#pragma once
// A path's symbolic links followed to the file they name, by the kernel's protected-symlinks
// rule: in a sticky folder everyone may write to, such as /tmp, a link is followed only when it
// is this user's or the folder owner's, so that another user's link there cannot send a write to
// a file of this user's.
#include <QString>
#include <optional>

namespace platform::files {

// The absolute path the links lead to (the path itself where it is no link), following as many
// as the kernel does; nothing where a link may not be followed.
std::optional<QString> followLinks(const QString& path);

}  // namespace platform::files

#pragma once
// A path's symbolic links followed to the file they name, by the kernel's protected-symlinks
// rule: in a sticky folder everyone may write to, such as /tmp, a link is followed only when it
// is this user's or the folder owner's, so that another user's link there cannot send a write to
// a file of this user's. The rule holds for a link anywhere in the path, a folder's as the file's.
#include <QString>
#include <optional>

namespace platform::files {

// Where a path's links lead, or the link that may not be followed and why.
struct FollowedPath {
    enum class Refusal {
        None,
        AnotherUsersLink,  // another user's link in a sticky folder everyone may write to
        TooManyLinks,      // more than the kernel follows
        UnreadableLink,
    };
    // The absolute path the links lead to, itself without links; nothing where refused.
    std::optional<QString> path;
    Refusal refusal = Refusal::None;
    QString link;  // the link not followed, as reached
};

// The path's links followed as many as the kernel follows (the path itself where it holds none).
FollowedPath followLinks(const QString& path);

// The folder at the absolute `path`, opened to be read a name at a time with no link followed,
// so that a link put in the place of a folder after followLinks() is not taken; -1 on failure.
int openFolderWithoutLinks(const QString& path);

}  // namespace platform::files

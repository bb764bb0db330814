#pragma once
// A path's symbolic links followed to the file they name, by the kernel's protected-symlinks
// rule: in a sticky folder everyone may write to, such as /tmp, a link is followed only when it
// is this user's or the folder owner's, so that another user's link there cannot send a write to
// a file of this user's. The rule holds for a link anywhere in the path, a folder's as the file's.
// A path that ends as a folder's does, in "/" (or "/.", "/.."), names a folder, as the kernel
// takes it, and never a file; one that holds a character that is not what it shows names none.
#include <QString>
#include <optional>

namespace platform::files {

// Where a path's links lead to a file, or why they lead to none: the link that may not be
// followed, or a path that names no file.
struct FollowedPath {
    enum class Refusal {
        NoName,              // an empty path
        FolderName,          // a path that ends in "/", "/." or "/..": a folder's
        // A path that holds a line break, a tab or another character that hides itself or turns
        // the text around it (TypedPath.h).
        HidingOrReorderingCharacter,
        AnotherUsersLink,    // another user's link in a sticky folder everyone may write to
        TooManyLinks,        // more than the kernel follows
        UnreadableLink,
        None,
    };
    // The absolute path the links lead to, itself without links; nothing where refused.
    std::optional<QString> path;
    Refusal refusal = Refusal::NoName;
    QString link;  // the link not followed, as reached; the path, where it holds such a character
};

// The path's links followed as many as the kernel follows (the path itself where it holds none).
FollowedPath followLinks(const QString& path);

// The folder at the absolute `path`, opened to be read a name at a time with no link followed,
// so that a link put in the place of a folder after followLinks() is not taken; -1 on failure.
int openFolderWithoutLinks(const QString& path);

}  // namespace platform::files

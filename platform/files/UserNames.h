#pragma once
// Users as the system's user database knows them.
#include <QString>
#include <optional>
#include <sys/types.h>

namespace platform::files {

// The login name of `user`, or its number where the system knows no such user: to name it.
QString userName(uid_t user);

// The home folder of the user, as the user database has it (not $HOME); nothing where it knows no
// such user, or no home for them.
std::optional<QString> homeFolderOf(uid_t user);
std::optional<QString> homeFolderOf(const QString& login);

}  // namespace platform::files

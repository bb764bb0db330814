#pragma once
// Files written under a name of their own kind (HeldNames.h) until they take their own, and held
// with an advisory lock while they are written. The lock ends with the process, however it ends,
// so what a killed writer left can be told from what a running one is writing.
#include <QString>

namespace platform::files {

// A new file in `folder` under a held name for `name`, made with `mode` less the umask, opened
// for writing and locked; -1 on failure.
int createHeld(int folder, const QString& name, const QString& marker, int mode, QString& created);

// Removes the regular files of this user (of any user, for root, whose files take the owner of
// the files they replace) in `folder` under held names with `marker` that no one holds locked.
void removeAbandoned(int folder, const QString& marker);

}  // namespace platform::files

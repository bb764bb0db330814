#pragma once
// Files written beside their target under a name of their own kind, and held with an advisory
// lock while they are written. The lock ends with the process, however it ends, so what a
// killed writer left can be told from what a running one is writing.
#include <QString>
#include <functional>

namespace platform::files {

// A new file under `prefix` and a random suffix, made with `mode` less the umask, opened for
// writing and locked; -1 on failure.
int createHeld(int folder, const QString& prefix, int mode, QString& created);

// Removes the regular files of this user in `folder` whose names `isOurs` recognises and that no
// one holds locked.
void removeAbandoned(int folder, const std::function<bool(const QString&)>& isOurs);

}  // namespace platform::files

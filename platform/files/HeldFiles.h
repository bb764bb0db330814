#pragma once
// Files written under a name of their own kind (HeldNames.h) until they take their own, and held
// with an advisory lock while they are written. The lock ends with the process, however it ends,
// so what a killed writer left can be told from what a running one is writing.
#include <QString>
#include <QStringList>

namespace platform::files {

// A new file in `folder` under a held name for `name` that nothing stands under yet (another tried
// where one does), made with `mode` less the umask, opened for writing, locked and named at once: its
// descriptor, `created` its name; -1 on failure.
int createUnderNewHeldName(int folder, const QString& name, const QString& marker, int mode, QString& created);
// The new file `held` in `folder`, made and held so; -1 on failure, errno EEXIST where anything
// stood under that name or something took the file away before it was held: another name is to
// be tried.
int createAndHold(int folder, const QString& held, int mode);

// A new file in `folder` with no name yet, which goes with its last descriptor until it is given
// one, made with `mode` less the umask, opened for writing and locked; -1 on failure (EOPNOTSUPP,
// EISDIR or EINVAL where the folder's file system makes none such).
int createUnnamedHeld(int folder, int mode);
// Gives the file open as `fd`, made so, the name `held` in `folder`: false, errno EEXIST where
// anything stands under that name.
bool nameUnnamed(int fd, int folder, const QString& held);

// Opens to read, and locks, the regular file of this user (of any user, for root, whose files take
// the owner of the files they replace) under `name` in `folder`, a held name that no one holds
// locked any more; -1 where it is held, or not such a file.
int takeAbandoned(int folder, const QString& name);

// Removes such files in `folder` under held names with `marker`, but for those in `spared`.
void removeAbandoned(int folder, const QString& marker, const QStringList& spared = {});

}  // namespace platform::files

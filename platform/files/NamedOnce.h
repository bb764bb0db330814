#pragma once
// Entries of a folder the user is told of once, not again at every start while they stand: a
// small list in the folder (".named-once", written whole) holds each by its name and inode.
#include <QStringList>

namespace platform::files {

// Of `entries`, names in `folder`, those not named before.
QStringList notNamedBefore(int folder, const QStringList& entries);
// Once the user has been told of them: the list holds `entries` alone.
void namedNow(int folder, const QStringList& entries);

}  // namespace platform::files

#pragma once
// What the user is to be told of a copy over a file in place that could not be finished
// (UnfinishedCopies.h), kept beside its printout as a small note (".tell-<suffix>", written whole
// and flushed) before the printout leaves its hidden name, and removed only once the user has
// been told: a kill or a logout at any moment before that leaves it to the next start. The note
// holds the names the printout and the file's earlier content are given, so that a start that
// finds it goes on with those very names.
#include "platform/files/UnfinishedCopies.h"
#include <QString>
#include <QStringList>
#include <optional>

namespace platform::files {

// The note for the printout whose held name has `suffix` (HeldNames.h). Durable, with its folder,
// when it returns true.
bool writeCopyNote(int folder, const QString& suffix, const UnfinishedCopy& copy);
// Nothing where there is none, or it cannot be read.
std::optional<UnfinishedCopy> readCopyNote(int folder, const QString& suffix);
// The suffixes of the notes in the folder, in the order of their names.
QStringList copyNoteSuffixes(const QStringList& entries);
// Removes what a kill left of notes being written.
void removeUnplacedCopyNotes(int folder, const QStringList& entries);
// Once the user has been told.
void removeCopyNote(int folder, const QString& suffix);

}  // namespace platform::files

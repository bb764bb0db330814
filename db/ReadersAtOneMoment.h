#pragma once
// More reading connections that see the very moment of the books a reading already sees, so that
// one moment can be read in parts side by side. The engine cannot open a reading at a moment of
// its choice, so the new readings are begun, then the commits counted again: where nothing was
// committed since the count taken before the first reading, every reading has the same moment,
// the latest. No writer is held meanwhile.
#include "db/Database.h"
#include "db/OpenBooks.h"
#include <memory>
#include <vector>

namespace db {

// `count` reading connections of `path`, each in a read transaction (Connection::beginReading) at
// the moment of a reading whose transaction began after `counted` was counted. None where anything
// was committed since, or where they cannot be opened: the first reading is then read alone.
std::vector<std::unique_ptr<Connection>> readersAtTheMomentCounted(const QString& path, const CommitCount& counted,
                                                                    int count);

}  // namespace db

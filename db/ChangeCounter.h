#pragma once
// The database file's change counter: the engine counts every commit into it, in the file's
// header, in the default rollback journal. Equal counts tell that nothing was committed between
// two moments, by this program or any other.
#include <QString>
#include <optional>

namespace db {

// Nothing when the file cannot be read.
std::optional<quint32> changeCounter(const QString& path);

}  // namespace db

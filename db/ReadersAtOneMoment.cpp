#include "db/ReadersAtOneMoment.h"

namespace db {

std::vector<std::unique_ptr<Connection>> readersAtTheMomentCounted(const QString& path, const CommitCount& counted,
                                                                    int count) {
    // Opened before the lock is taken, so that writers are held only while the readings begin.
    std::vector<std::unique_ptr<Connection>> readers;
    for (int reader = 0; reader < count; ++reader) {
        auto connection = std::make_unique<Connection>();
        // A reading passes over its part once and needs few pages at a time (db/ReadingApart.h).
        if (!connection->connectForReading(path) || !connection->execute(QStringLiteral("pragma cache_size = -256")))
            return {};
        readers.push_back(std::move(connection));
    }
    Connection lock;
    if (!lock.connect(path) || !lock.holdWritersOff()) return {};
    if (commitCount() != counted) return {};
    for (const std::unique_ptr<Connection>& reader : readers)
        if (!reader->beginReading()) return {};
    lock.rollback();
    return readers;
}

}  // namespace db

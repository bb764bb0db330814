#include "db/ReadersAtOneMoment.h"

namespace db {

std::vector<std::unique_ptr<Connection>> readersAtTheMomentCounted(const QString& path, const CommitCount& counted,
                                                                    int count) {
    std::vector<std::unique_ptr<Connection>> readers;
    for (int reader = 0; reader < count; ++reader) {
        auto connection = std::make_unique<Connection>();
        // A reading passes over its part once and needs few pages at a time (db/ReadingApart.h).
        if (!connection->connectForReading(path) || !connection->execute(QStringLiteral("pragma cache_size = -256")) ||
            !connection->beginReading())
            return {};
        readers.push_back(std::move(connection));
    }
    // Counted once every reading has begun: the same count as before the first reading means that
    // nothing was committed from before it until after the last of these, which all see its moment.
    if (commitCount() != counted) return {};
    return readers;
}

}  // namespace db

#include "reports/ReadingSource.h"
#include "db/Database.h"

namespace reports {

std::optional<RowKey> ReadingSource::after(RowKey key) const {
    if (key.major == kLastRowKey.major) return std::nullopt;
    return RowKey{key.major + 1, kFirstRowKey.minor};
}

std::optional<RowKey> TwoKeysSource::after(RowKey key) const {
    if (key.minor != kLastRowKey.minor) return RowKey{key.major, key.minor + 1};
    return ReadingSource::after(key);
}

std::optional<std::pair<qint64, qint64>> ReadingSource::firstKeys(db::Connection& connection) const {
    std::optional<std::pair<qint64, qint64>> keys;
    connection.forEachRow(QString::fromUtf8(firstKeys_), {}, [&keys](const db::RowReader& row) {
        const std::optional<long long> least = row.key(0);
        const std::optional<long long> greatest = row.key(1);
        if (least && greatest) keys.emplace(*least, *greatest);
    });
    return keys;
}

}  // namespace reports

/*
 * Steps to the next possible row key: the second key advances first where rows share one, and the
 * last never overflows.
 */
#include "reports/ReadingSource.h"

namespace reports {

std::optional<RowKey> ReadingSource::after(RowKey key) const {
    if (key.major == kLastRowKey.major) return std::nullopt;
    return RowKey{key.major + 1, kFirstRowKey.minor};
}

std::optional<RowKey> TwoKeysSource::after(RowKey key) const {
    if (key.minor != kLastRowKey.minor) return RowKey{key.major, key.minor + 1};
    return ReadingSource::after(key);
}

}  // namespace reports

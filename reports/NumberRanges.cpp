/*
 * Cuts the numbers between two ends read by a select into adjoining ranges that do not overlap.
 */
#include "reports/NumberRanges.h"
#include "db/Database.h"
#include <optional>

namespace reports {

namespace {

// Counted from `first` without a sign, so that no width overflows (C++20 wraps the conversions
// back).
std::vector<NumberRange> split(long long first, long long last, unsigned parts) {
    const auto origin = static_cast<unsigned long long>(first);
    // From 1 to 10 in 3 parts the width is 3, giving 1-3, 4-6 and 7-10: the last part takes the
    // remainder. `parts` must not be 0.
    const unsigned long long width = (static_cast<unsigned long long>(last) - origin) / parts;
    // With fewer steps between the ends than parts, one range holds them all.
    if (width == 0) return {{first, last}};
    const auto at = [origin](unsigned long long offset) { return static_cast<long long>(origin + offset); };
    std::vector<NumberRange> ranges;
    for (unsigned part = 0; part < parts; ++part)
        ranges.push_back({at(width * part), part + 1 == parts ? last : at(width * (part + 1) - 1)});
    return ranges;
}

}  // namespace

std::vector<NumberRange> rangesOf(db::Connection& connection, const char* ends, unsigned parts) {
    std::optional<long long> first;
    std::optional<long long> last;
    connection.forEachRow(QString::fromUtf8(ends), {}, [&](const db::RowReader& row) {
        first = row.key(0);
        last = row.key(1);
    });
    if (!first || !last) return {};
    return split(*first, *last, parts);
}

}  // namespace reports

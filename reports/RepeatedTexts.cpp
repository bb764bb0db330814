/*
 * Gathers a column of repeated texts, as places among texts read beforehand by key or, without
 * those, as texts kept once each.
 */
#include "reports/RepeatedTexts.h"
#include "db/Database.h"
#include <algorithm>

namespace reports {

TextsByKey::TextsByKey(db::Connection& connection, const char* select) {
    connection.forEachRow(QString::fromUtf8(select), {}, [this](const db::RowReader& row) {
        keys_.push_back(row.key(0).value_or(0));
        texts_ << row.string(1);
    });
}

qint32 TextsByKey::placeOf(qint64 key) const {
    // The binary search relies on the select giving its keys in ascending order; nothing here
    // sorts them.
    const auto found = std::lower_bound(keys_.cbegin(), keys_.cend(), key);
    return found != keys_.cend() && *found == key ? qint32(found - keys_.cbegin()) : -1;
}

bool RepeatedTexts::append(const db::RowReader& row, int keyPosition, int textPosition) {
    if (!byKey_) {
        row.appendText(textPosition, interned_);
        return true;
    }
    const std::optional<long long> key = row.key(keyPosition);
    const qint32 place = key ? byKey_->placeOf(*key) : -1;
    if (place < 0) return false;
    places_.push_back(place);
    return true;
}

platform::ListColumn RepeatedTexts::take() {
    // The places are moved out, leaving this column empty for further rows.
    if (byKey_) return platform::ListColumn::ofSharedTexts(byKey_->texts(), std::exchange(places_, {}));
    return interned_.take();
}

}  // namespace reports

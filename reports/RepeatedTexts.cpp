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
    const auto found = std::lower_bound(keys_.cbegin(), keys_.cend(), key);
    return found != keys_.cend() && *found == key ? qint32(found - keys_.cbegin()) : -1;
}

void RepeatedTexts::append(const db::RowReader& row, int keyPosition, int textPosition) {
    if (byKey_)
        places_.push_back(byKey_->placeOf(row.key(keyPosition).value_or(0)));
    else
        row.appendText(textPosition, interned_);
}

platform::ListColumn RepeatedTexts::take() {
    if (byKey_) return platform::ListColumn::ofSharedTexts(byKey_->texts(), std::exchange(places_, {}));
    return interned_.take();
}

}  // namespace reports

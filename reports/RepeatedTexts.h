#pragma once
// Texts that many rows of a long list repeat (a customer's name on each of their invoices). A list
// read whole reads them once, each by the key the rows carry, and each row keeps only its text's
// place among them; its first rows alone keep each text once as they bring it.
#include "platform/controls/InternedTexts.h"
#include "platform/controls/ListColumn.h"
#include <QStringList>
#include <vector>

namespace db {
class Connection;
class RowReader;
}

namespace reports {

class TextsByKey {
public:
    // `select`: every key and its text, in key order.
    TextsByKey(db::Connection& connection, const char* select);
    // -1 for a key not among them.
    qint32 placeOf(qint64 key) const;
    const QStringList& texts() const { return texts_; }

private:
    std::vector<qint64> keys_;
    QStringList texts_;
};

// A column of such texts, gathered row by row.
class RepeatedTexts {
public:
    // `byKey`: the texts read for the whole list; nullptr to keep each text once as the rows bring it.
    explicit RepeatedTexts(const TextsByKey* byKey) : byKey_(byKey) {}
    // The row's text at `textPosition`, or, with texts by key, its key at `keyPosition`; false,
    // appending nothing, where that key is not among them: the row's customer row is missing.
    bool append(const db::RowReader& row, int keyPosition, int textPosition);
    platform::ListColumn take();

private:
    const TextsByKey* byKey_;
    std::vector<qint32> places_;
    platform::InternedTexts interned_;
};

}  // namespace reports

#pragma once
// The order in which the database sorts texts by default: by their UTF-8 bytes, which is the
// order of their code points. (Comparing QStrings directly orders UTF-16 units, which puts the
// characters beyond U+FFFF before U+E000 to U+FFFF.)
#include <QString>

namespace db {

bool textLess(const QString& left, const QString& right);
// True when `text` has no UTF-16 unit from U+D800 up: two such texts compare as QStrings (the
// quicker way) in that order.
bool inUtf16Order(const QString& text);

}  // namespace db

#include "db/TextOrder.h"
#include <algorithm>

namespace db {

namespace {

// A UTF-16 unit moved to where its code point sorts: surrogates (U+D800 to U+DFFF, the halves
// of the code points beyond U+FFFF) after U+E000 to U+FFFF.
char16_t inCodePointOrder(char16_t unit) {
    if (unit >= 0xE000) return char16_t(unit - 0x800);
    if (unit >= 0xD800) return char16_t(unit + 0x2000);
    return unit;
}

}  // namespace

bool textLess(const QString& left, const QString& right) {
    const auto [l, r] = std::mismatch(left.cbegin(), left.cend(), right.cbegin(), right.cend());
    if (r == right.cend()) return false;
    if (l == left.cend()) return true;
    return inCodePointOrder(l->unicode()) < inCodePointOrder(r->unicode());
}

bool inUtf16Order(const QString& text) {
    return std::none_of(text.cbegin(), text.cend(), [](QChar unit) { return unit.unicode() >= 0xD800; });
}

}  // namespace db

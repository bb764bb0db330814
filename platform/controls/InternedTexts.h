#pragma once
// The texts of a column that repeats a few of them (a customer's name on each of their invoices, a
// status), gathered row by row: each text is kept once, and each row by its place among them.
#include "ListColumn.h"
#include <QByteArrayView>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class InternedTexts {
public:
    void append(QByteArrayView utf8);
    // The column of the texts gathered (ListColumn::ofSharedTexts); this is left empty.
    ListColumn take();

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    std::unordered_map<std::string, qint32, Hash, std::equal_to<>> places_;
    QStringList texts_;
    std::vector<qint32> rows_;
};

}  // namespace platform

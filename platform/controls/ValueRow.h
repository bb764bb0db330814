#pragma once
#include <QVariantList>
#include <utility>

namespace platform {

// A list row of raw values, each made in its place: a list of thousands of rows copies none.
template <typename... Values> QVariantList valueRow(Values&&... values) {
    QVariantList row;
    row.reserve(sizeof...(values));
    (row.emplace_back(std::forward<Values>(values)), ...);
    return row;
}

}  // namespace platform

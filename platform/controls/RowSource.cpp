/*
 * Matches the rows a source returned against the keys a caller asked for, which may differ once
 * rows have come or gone. readSpan fetches the range, and rowsOf or columnsOf then lines the
 * result up with the keys through placesOf. Both key lists must be in ascending order.
 */
#include "RowSource.h"
#include <algorithm>

namespace platform {

namespace {

// Where each of `keys` stands among the rows read, both in key order; -1 for a key not read.
std::vector<qsizetype> placesOf(const RowWindow& read, std::span<const RowKey> keys) {
    std::vector<qsizetype> places(keys.size(), -1);
    std::size_t at = 0;
    // One pass over both lists, as `at` only moves forward: keys 1, 3, 5 against rows read 1, 5
    // give places 0, -1, 1.
    for (std::size_t row = 0; row < keys.size(); ++row) {
        while (at < read.keys.size() && read.keys[at] < keys[row]) ++at;
        if (at < read.keys.size() && read.keys[at] == keys[row]) places[row] = qsizetype(at);
    }
    return places;
}

}  // namespace

RowWindow readSpan(const RowSource& source, std::span<const RowKey> keys) {
    // The range may bring back rows whose keys were not asked for; the matching by key drops them.
    return keys.empty() ? RowWindow{} : source.rowsBetween(keys.front(), keys.back(), -1);
}

std::vector<QVariantList> rowsOf(const RowWindow& read, std::span<const RowKey> keys) {
    const std::vector<qsizetype> places = placesOf(read, keys);
    std::vector<QVariantList> rows(keys.size());
    for (std::size_t row = 0; row < keys.size(); ++row) {
        // The row stays in the result as an empty list, so positions still match the keys.
        if (places[row] < 0) continue;
        for (const ListColumn& column : read.columns) rows[row].append(column.value(places[row]));
    }
    return rows;
}

std::vector<ListColumn> columnsOf(const RowWindow& read, std::span<const RowKey> keys) {
    const std::vector<qsizetype> places = placesOf(read, keys);
    // Every row read, in the keys' order, is most often every row asked for.
    if (read.keys.size() == keys.size() && std::all_of(places.begin(), places.end(), [](qsizetype place) { return place >= 0; }))
        return read.columns;
    std::vector<ListColumn> columns;
    for (const ListColumn& column : read.columns) columns.push_back(column.emptyLike());
    for (std::size_t column = 0; column < read.columns.size(); ++column)
        for (std::size_t row = 0; row < keys.size(); ++row) {
            // Each key adds exactly one entry to each column, in key order, so that the columns
            // stay the same length.
            if (places[row] >= 0)
                columns[column].insertFrom(qsizetype(row), read.columns[column], places[row]);
            else
                columns[column].insert(qsizetype(row), {QVariant()});
        }
    return columns;
}

}  // namespace platform

/*
 * Serves a list to Qt's views as a table model, with one ListColumn for each column. Rows and
 * columns change between Qt's begin and end calls; RowsRefresh edits send no signals themselves,
 * as refresh() resets the model around them. The length of each column must agree with rowCount_,
 * while tags_ and styles_ are either empty or hold one entry per row. cells_ may hold columns
 * beyond the shown ones.
 */
#include "ListRows.h"
#include <algorithm>

namespace platform {

int RowsRefresh::count() const { return rows_.rowCount_; }

QVariant RowsRefresh::value(int row, int column) const { return rows_.value(row, column); }

// Takes the row out of unshown columns too, so that all stay of one length.
void RowsRefresh::remove(int row) {
    for (ListColumn& column : rows_.cells_) column.remove(row);
    --rows_.rowCount_;
}

// A column that `from` lacks gets a NULL, for without it that column would be a row short of the
// others.
void RowsRefresh::insert(int row, const std::vector<ListColumn>& from, qsizetype fromRow) {
    for (std::size_t column = 0; column < rows_.cells_.size(); ++column) {
        if (column < from.size())
            rows_.cells_[column].insertFrom(row, from[column], fromRow);
        else
            rows_.cells_[column].insert(row, {QVariant()});
    }
    ++rows_.rowCount_;
}

// Binary search, so `before` must hold for a run of rows from the top and for none after it. If it
// holds for rows 0 to 2 of 5, the rows tried are 2, 4 and 3, and the result is 3. It is rowCount_
// where `before` holds for every row.
int RowsRefresh::placeFor(const std::function<bool(int row)>& before) const {
    int first = 0;
    int end = rows_.rowCount_;
    while (first < end) {
        const int middle = first + (end - first) / 2;
        if (before(middle))
            first = middle + 1;
        else
            end = middle;
    }
    return first;
}

// Columns that `from` lacks keep their values, where insert() gives them NULL.
void RowsRefresh::replace(int row, const std::vector<ListColumn>& from, qsizetype fromRow) {
    for (std::size_t column = 0; column < rows_.cells_.size() && column < from.size(); ++column)
        rows_.cells_[column].setFrom(row, from[column], fromRow);
}

ListRows::ListRows(std::function<Qt::Alignment(int)> alignment, QObject* parent)
    : QAbstractTableModel(parent), alignment_(std::move(alignment)) {}

int ListRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rowCount_; }

int ListRows::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant ListRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount_) return {};
    switch (role) {
    case Qt::DisplayRole: return cell(index.row(), index.column());
    case Qt::TextAlignmentRole: return int(alignment_(index.column()));
    case Qt::FontRole: return font(index.row());
    case Qt::UserRole: return index.column() == 0 ? tag(index.row()) : QVariant();
    default: return {};
    }
}

QVariant ListRows::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return headings_.value(section);
}

void ListRows::setColumnCount(int columns) {
    if (columns == columns_) return;
    beginResetModel();
    columns_ = columns;
    // New columns start with a NULL for each row. A smaller count drops the columns beyond it,
    // unshown ones included.
    cells_.resize(std::size_t(columns_), ListColumn(rowCount_));
    endResetModel();
}

void ListRows::setHeadings(const QStringList& headings) {
    headings_ = headings;
    if (columns_ > 0) emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

void ListRows::setColumnFormat(int column, CellFormat format) {
    if (column < 0) return;
    // A format may be set before its column exists; skipped columns get nullptr, which shows plain
    // text.
    if (formats_.size() <= column) formats_.resize(column + 1, nullptr);
    formats_[column] = format;
    if (rowCount_ > 0 && column < columns_)
        emit dataChanged(index(0, column), index(rowCount_ - 1, column), {Qt::DisplayRole});
}

// Only the weight and slant are set: the view resolves the rest from the list's own font.
QVariant ListRows::font(int row) const {
    const quint8 style = styles_.value(row);
    // An empty styles_ reads as 0, so the row has no font of its own. kStyled tells a row set to
    // neither bold nor italic from one never styled.
    if (!(style & kStyled)) return {};
    QFont font;
    font.setBold(style & kBold);
    font.setItalic(style & kItalic);
    return font;
}

void ListRows::insertAt(int row, QList<QVariantList> rows) {
    if (rows.isEmpty()) return;
    const auto count = int(rows.size());
    beginInsertRows({}, row, row + count - 1);
    for (std::size_t column = 0; column < cells_.size(); ++column) {
        // Turns rows into columns, with NULL where a row is short: rows {A, 1} and {B} become {A,
        // B} and {1, NULL}. Unshown columns get NULLs.
        QList<QVariant> values(count);
        for (qsizetype index = 0; index < count && int(column) < columns_; ++index)
            if (qsizetype(column) < rows[index].size()) values[index] = std::move(rows[index][qsizetype(column)]);
        cells_[column].insert(row, std::move(values));
    }
    rowCount_ += count;
    // Empty means no row has a tag or style, and it stays so; otherwise the entries shift along
    // with their rows.
    if (!tags_.isEmpty()) tags_.insert(row, count, QVariant());
    if (!styles_.isEmpty()) styles_.insert(row, count, 0);
    endInsertRows();
}

void ListRows::setColumns(std::vector<ListColumn> columns) {
    beginResetModel();
    rowCount_ = columns.empty() ? 0 : int(columns.front().size());
    keepUnshownColumns(columns);
    cells_ = std::move(columns);
    tags_.clear();
    styles_.clear();
    endResetModel();
}

// `columns` holds the whole list, not just the new rows. Only the rows past rowCount_ are
// announced, so the earlier ones should be unchanged: going from 100 to 250 rows announces 100 to
// 249.
void ListRows::extendTo(std::vector<ListColumn> columns) {
    const int count = columns.empty() ? 0 : int(columns.front().size());
    if (count <= rowCount_) return;
    beginInsertRows({}, rowCount_, count - 1);
    rowCount_ = count;
    keepUnshownColumns(columns);
    cells_ = std::move(columns);
    if (!tags_.isEmpty()) tags_.resize(rowCount_);
    if (!styles_.isEmpty()) styles_.resize(rowCount_, 0);
    endInsertRows();
}

// Columns beyond the shown ones are kept, as a value set there is.
void ListRows::keepUnshownColumns(std::vector<ListColumn>& columns) const {
    // The NULL columns take their length from rowCount_, so callers set it to the new count first.
    if (columns.size() < std::size_t(columns_)) columns.resize(std::size_t(columns_), ListColumn(rowCount_));
}

void ListRows::removeAt(int row) {
    beginRemoveRows({}, row, row);
    for (ListColumn& column : cells_) column.remove(row);
    --rowCount_;
    if (!tags_.isEmpty()) tags_.removeAt(row);
    if (!styles_.isEmpty()) styles_.removeAt(row);
    endRemoveRows();
}

void ListRows::clearRows() {
    beginResetModel();
    // Keeps the number of columns, each now empty.
    cells_.assign(cells_.size(), ListColumn());
    rowCount_ = 0;
    tags_.clear();
    styles_.clear();
    endResetModel();
}

void ListRows::refresh(const std::function<void(RowsRefresh&)>& change) {
    beginResetModel();
    RowsRefresh rows(*this);
    change(rows);
    // Tags and styles go by row number, and RowsRefresh doesn't move them with the rows, so they
    // are dropped.
    tags_.clear();
    styles_.clear();
    endResetModel();
}

QVariant ListRows::value(int row, int column) const {
    return column >= 0 && std::size_t(column) < cells_.size() ? cells_[std::size_t(column)].value(row) : QVariant();
}

ListCells ListRows::cells() const {
    return {cells_, formats_, rowCount_};
}

QString ListRows::cell(int row, int column) const { return cellText(value(row, column), formats_.value(column)); }

QList<int> ListRows::longestCells(int column, int count) const {
    constexpr qsizetype kRowsMade = 1000;
    if (column < 0 || std::size_t(column) >= cells_.size()) return {};
    std::vector<std::pair<qsizetype, int>> lengths;  // text length, row
    // Only the picked rows are formatted, about a thousand even in a long list. A row picked twice
    // can also come back twice.
    for (const qsizetype row : cells_[std::size_t(column)].rowsToMeasure(kRowsMade)) lengths.emplace_back(cell(int(row), column).size(), int(row));
    // Capped, as partial_sort must not reach past the end.
    const auto kept = lengths.begin() + std::min<qsizetype>(count, qsizetype(lengths.size()));
    std::partial_sort(lengths.begin(), kept, lengths.end(), [](const auto& one, const auto& other) {
        return one.first > other.first;
    });
    QList<int> rows;
    for (auto length = lengths.begin(); length != kept; ++length) rows.append(length->second);
    return rows;
}

void ListRows::setValue(int row, int column, const QVariant& value) {
    if (column < 0) return;
    // Setting column 5 where 3 exist adds columns 3 to 5, full of NULLs. An unshown column keeps
    // its value without a signal.
    if (cells_.size() <= std::size_t(column)) cells_.resize(std::size_t(column) + 1, ListColumn(rowCount_));
    cells_[std::size_t(column)].set(row, value);
    if (column < columns_) emit dataChanged(index(row, column), index(row, column), {Qt::DisplayRole});
}

void ListRows::setTag(int row, const QVariant& tag) {
    if (tags_.isEmpty()) tags_.resize(rowCount_);
    tags_[row] = tag;
}

void ListRows::setStyle(int row, bool bold, bool italic) {
    // Made at the first style, so lists without any carry no entries.
    if (styles_.isEmpty()) styles_.resize(rowCount_, 0);
    styles_[row] = quint8(kStyled | (bold ? kBold : 0) | (italic ? kItalic : 0));
    emit dataChanged(index(row, 0), index(row, columns_ - 1), {Qt::FontRole});
}

}  // namespace platform

/*
 * Walks a result already held in memory and writes changes back one row at a time. edit() opens
 * the current row for changes, setField() gathers them by column index, and update() turns them
 * into one statement that finds the row by rowid; moving on or deleting drops what was gathered. A
 * write goes ahead only while the connection is open and a table name is known.
 */
#include "db/Database.h"
#include "db/Statement.h"
#include <stdexcept>
#include <utility>

namespace db {

void RecordSet::moveNext() {
    if (eof()) return;
    ++row_;
    editing_ = false;
    changes_.clear();
}

// Tries the result names first, then table.column, and last the origin names. For
// "[tblInvoices].status" the last dot gives table tblInvoices, with the brackets taken off, and
// column status. A dotted name that matches no table and column ends at -1 without trying the
// origins.
int RecordSet::columnIndex(const QString& name) const {
    for (int i = 0; i < columns_.size(); ++i) {
        if (columns_[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    const int dot = name.lastIndexOf('.');
    if (dot >= 0) {
        QString table = name.left(dot).trimmed();
        if (table.startsWith('[') && table.endsWith(']')) table = table.mid(1, table.size() - 2);
        const QString column = name.mid(dot + 1).trimmed();
        for (int i = 0; i < columns_.size(); ++i) {
            const Column& c = columns_[i];
            if (c.table.compare(table, Qt::CaseInsensitive) == 0 &&
                (c.origin.compare(column, Qt::CaseInsensitive) == 0 ||
                 c.name.compare(column, Qt::CaseInsensitive) == 0))
                return i;
        }
        return -1;
    }
    for (int i = 0; i < columns_.size(); ++i) {
        if (columns_[i].origin.compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

int RecordSet::requireColumn(const QString& name) const {
    const int index = columnIndex(name);
    if (index < 0) throw std::runtime_error(("no field named " + name).toStdString());
    return index;
}

bool RecordSet::hasField(const QString& name) const { return columnIndex(name) >= 0; }

Field RecordSet::field(const QString& name) const {
    const int index = requireColumn(name);
    return eof() ? Field() : Field(rows_[row_][index]);
}

Field RecordSet::field(const char* name) const {
    // Compares with the result names without building a QString; only a name not found there goes
    // through the full lookup.
    const QLatin1StringView plain(name);
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].name.compare(plain, Qt::CaseInsensitive) == 0) return eof() ? Field() : Field(rows_[row_][i]);
    return field(QString::fromUtf8(name));
}

Field RecordSet::idxField(int position) const {
    if (position < 1 || position > columns_.size())
        throw std::runtime_error(("no field at position " + QString::number(position)).toStdString());
    return eof() ? Field() : Field(rows_[row_][position - 1]);
}

bool RecordSet::writableRow() const {
    return connection_ && connection_->isOpen() && !table_.isEmpty() && !eof() && !deletedRows_.contains(row_);
}

void RecordSet::edit() {
    editing_ = true;
    changes_.clear();
}

void RecordSet::setField(const QString& name, const QVariant& value) {
    // Looked up before the editing check, so an unknown name throws even when the value would be
    // dropped.
    const int index = requireColumn(name);
    if (!editing_ || eof()) return;
    changes_.insert(index, storedValue(value));
}

bool RecordSet::update() {
    if (!editing_) return false;
    editing_ = false;
    // Taken out before the checks: after a failed update the caller starts again with edit().
    const QHash<int, QVariant> changes = std::exchange(changes_, {});
    if (!writableRow()) {
        if (connection_) connection_->fail(QStringLiteral("this row cannot be updated"));
        return false;
    }
    if (changes.isEmpty()) return true;
    QStringList assignments;
    QVariantList values;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        const Column& column = columns_[it.key()];
        if (column.table != table_ || column.origin.isEmpty()) {
            connection_->fail(QStringLiteral("%1 is not a column of %2").arg(column.name, table_));
            return false;
        }
        assignments << quotedName(column.origin) + QStringLiteral(" = ?");
        values << it.value();
    }
    // Last, as the where clause holds the last placeholder.
    values << rowids_[row_];
    const QString sql = QStringLiteral("update %1 set %2 where rowid = ?")
                            .arg(quotedName(table_), assignments.join(QStringLiteral(", ")));
    if (!connection_->write(sql, values)) return false;
    // Only after the write succeeded, so the held row does not show values the database refused.
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) rows_[row_][it.key()] = it.value();
    return true;
}

bool RecordSet::deleteRecord() {
    editing_ = false;
    changes_.clear();
    if (!writableRow()) {
        if (connection_) connection_->fail(QStringLiteral("this row cannot be deleted"));
        return false;
    }
    if (!connection_->write(QStringLiteral("delete from %1 where rowid = ?").arg(quotedName(table_)),
                            {rowids_[row_]}))
        return false;
    // The row stays in rows_, so row_ and rowids_ keep lining up; the mark makes writableRow()
    // refuse it from now on.
    deletedRows_.insert(row_);
    return true;
}

}  // namespace db

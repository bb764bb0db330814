#pragma once
// A document's line list: one row per line, the texts a person reads in its visible columns and
// the rest in hidden ones. Each row also keeps its line's numbers as values, so that a stored line
// is written back exactly as it was read, whatever its cells show rounded.
#include "app/documents/DocumentLine.h"

namespace platform {
class Listbox;
}

namespace app::documents {

// Where each part of a line stands in the list; -1 where the list has no such column.
struct LineColumns {
    int lineId, itemCode, serviceCode, description, price, quantity, tax, amount, newMark, project, seconds, taxRate,
        comments, discount;
};

// What a row shows of its line's numbers: the texts as typed for a line made from the entry
// fields, `of` a line read from the database, or `asStored` for a line a conversion made.
struct LineTexts {
    QString price, quantity, taxRate, discount;
    // The price as money ("#,###,##0.00"), with all its decimals where it has more than two
    // ("0.337"); the others as their plain numbers.
    static LineTexts of(const DocumentLine& line);
    // Every number as its plain text, the price too ("1.006", "12.5", "60").
    static LineTexts asStored(const DocumentLine& line);
};

class LineList {
public:
    LineList(platform::Listbox* list, const LineColumns& columns);

    int count() const;
    int selectedRow() const;  // -1 when no row is selected
    DocumentLine line(int row) const;
    QVector<DocumentLine> lines() const;
    // A row added to a stored document since it was loaded: saving inserts it.
    bool markedNew(int row) const;
    // The text of `column` in `row`; "" for a column the list lacks.
    QString cell(int row, int column) const;

    // Shows the amount and the tax of the line ("#,###,##0.00") beside `texts`.
    void append(const DocumentLine& line, const LineTexts& texts, bool markedNew = false);
    // Writes the line into `row`; the row keeps its key, its new mark and its project link.
    void rewrite(int row, const DocumentLine& line, const LineTexts& texts);
    void remove(int row);
    void clear();

private:
    void write(int row, const DocumentLine& line, const LineTexts& texts);
    void setCell(int row, int column, const QString& text);

    platform::Listbox* list_;
    LineColumns columns_;
};

}  // namespace app::documents

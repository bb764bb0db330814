/*
 * Carries document lines into and out of the rows of a list box. Writing a row sets its cells as
 * texts and hangs the price, quantity, discount and tax rate on the row as a tag of doubles.
 * Reading takes these four from the tag and the rest from the cells, so rounding in a visible cell
 * does not reach the line. The column indexes come with the constructor, and a negative one reads
 * as empty and is skipped on writing.
 */
#include "app/documents/LineList.h"

#include "platform/Conversions.h"
#include "platform/controls/Controls.h"

namespace app::documents {

namespace {

constexpr const char* kMoney = "#,###,##0.00";
constexpr const char* kNewMark = "New";

// The numbers of a row's line, as they were read or typed.
struct LineValues {
    // The two places that build this with braces fill it by position, so they must keep the order
    // price, quantity, discount, taxRate.
    double price = 0;
    double quantity = 0;
    double discount = 0;
    double taxRate = 0;
};

}  // namespace

LineTexts LineTexts::of(const DocumentLine& line) {
    return {platform::FormatInFull(line.price, kMoney), platform::Str(line.quantity), platform::Str(line.taxRate),
            platform::Str(line.discount)};
}

LineTexts LineTexts::asStored(const DocumentLine& line) {
    return {platform::Str(line.price), platform::Str(line.quantity), platform::Str(line.taxRate),
            platform::Str(line.discount)};
}

LineList::LineList(platform::Listbox* list, const LineColumns& columns) : list_(list), columns_(columns) {}

int LineList::count() const { return list_->listCount(); }

int LineList::selectedRow() const { return list_->listIndex(); }

// A column the list lacks reads as an empty text, so line() and markedNew() need no check of their
// own.
QString LineList::cell(int row, int column) const { return column < 0 ? QString() : list_->cell(row, column); }

void LineList::setCell(int row, int column, const QString& text) {
    if (column >= 0) list_->setCell(row, column, text);
}

DocumentLine LineList::line(int row) const {
    DocumentLine line;
    line.lineId = static_cast<long long>(platform::CDbl(cell(row, columns_.lineId)));
    line.itemCode = cell(row, columns_.itemCode);
    line.serviceCode = cell(row, columns_.serviceCode);
    line.description = cell(row, columns_.description);
    line.comments = cell(row, columns_.comments);
    line.projectId = static_cast<long long>(platform::CDbl(cell(row, columns_.project)));
    line.seconds = platform::CDbl(cell(row, columns_.seconds));
    const QVariant tag = list_->rowTag(row);
    // The tag wins over the cells because it holds the doubles themselves. A row without one falls
    // back to its texts and yields just the digits they show.
    const LineValues values = tag.canConvert<LineValues>()
                                  ? tag.value<LineValues>()
                                  : LineValues{platform::CDbl(cell(row, columns_.price)),
                                               platform::CDbl(cell(row, columns_.quantity)),
                                               platform::CDbl(cell(row, columns_.discount)),
                                               platform::CDbl(cell(row, columns_.taxRate))};
    line.price = values.price;
    line.quantity = values.quantity;
    line.discount = values.discount;
    line.taxRate = values.taxRate;
    return line;
}

QVector<DocumentLine> LineList::lines() const {
    QVector<DocumentLine> lines;
    lines.reserve(count());
    for (int row = 0; row < count(); ++row) lines.append(line(row));
    return lines;
}

// Any text in the mark column counts, not just "New"; a list without that column gives false.
bool LineList::markedNew(int row) const { return !cell(row, columns_.newMark).isEmpty(); }

void LineList::append(const DocumentLine& line, const LineTexts& texts, bool markedNew) {
    list_->addRow(QStringList());
    const int row = count() - 1;
    // A line with no key of its own yet (0 or less) leaves the cell empty instead of showing "0".
    setCell(row, columns_.lineId, line.lineId > 0 ? platform::Str(line.lineId) : QString());
    setCell(row, columns_.newMark, markedNew ? QString::fromUtf8(kNewMark) : QString());
    // The key, the mark and the project are set here and not in write(), which is why rewrite()
    // leaves them as they were.
    setCell(row, columns_.project, platform::Str(line.projectId));
    write(row, line, texts);
}

void LineList::rewrite(int row, const DocumentLine& line, const LineTexts& texts) { write(row, line, texts); }

void LineList::write(int row, const DocumentLine& line, const LineTexts& texts) {
    setCell(row, columns_.itemCode, line.itemCode);
    setCell(row, columns_.serviceCode, line.serviceCode);
    setCell(row, columns_.description, line.description);
    setCell(row, columns_.price, texts.price);
    setCell(row, columns_.quantity, texts.quantity);
    // Tax and amount are worked out from the line's numbers, not from `texts`, so they agree with
    // the tag even where a text is rounded.
    setCell(row, columns_.tax, platform::Format(lineTax(line), kMoney));
    setCell(row, columns_.amount, platform::Format(lineAmount(line), kMoney));
    setCell(row, columns_.seconds, line.seconds != 0 ? platform::Str(line.seconds) : QString());
    setCell(row, columns_.taxRate, texts.taxRate);
    setCell(row, columns_.comments, line.comments);
    setCell(row, columns_.discount, texts.discount);
    // Replaced together with the cells: with an old tag left behind, line() would go on returning
    // the numbers from before the edit.
    list_->setRowTag(row, QVariant::fromValue(LineValues{line.price, line.quantity, line.discount, line.taxRate}));
}

void LineList::remove(int row) { list_->removeRow(row); }

void LineList::clear() { list_->deleteAllRows(); }

}  // namespace app::documents

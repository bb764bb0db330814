/*
 * Turns the table view into a list whose rows can be handed over late and whose columns can be
 * sized by their texts. Calls that need the rows pass through needRows, directly or by way of
 * listCount or checkedRow, which runs a waiting fill_ and then awaitRows_ before rows_ is read.
 * Widths go from sizings_ and the measured needs_ through applyWidths to the header, and a change
 * of rows only queues a new measure. applyingWidths_ marks widths set by the code, so that
 * keepDraggedWidth takes none of them for a drag. endAwaited_ remembers an End key pressed while
 * rows were still to come.
 */
#include "Controls.h"
#include "ListRows.h"
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionHeader>
#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {

// Fills each cell with what the list's CellBackgroundPaint handler answers, then draws it.
class CellDelegate : public ListCellDelegate {
public:
    explicit CellDelegate(Listbox* list) : ListCellDelegate(list), list_(list) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Asked anew at each paint of the cell, so a handler should be quick. An invalid colour
        // means no answer and leaves the cell as it is; a valid one is filled first, because the
        // text and selection are drawn over it.
        const QColor background = list_->cellBackground(index.row(), index.column());
        if (background.isValid()) painter->fillRect(option.rect, background);
        ListCellDelegate::paint(painter, option, index);
    }
private:
    Listbox* list_;
};

// Measures a heading as it is drawn, in the header's font. Qt measures every heading in bold, for
// styles that draw a highlighted section so; no section of a list is ever highlighted, and the
// bold measure would keep from the columns beside room that no heading uses.
class Heading : public QHeaderView {
public:
    explicit Heading(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}
protected:
    QSize sectionSizeFromContents(int column) const override {
        QSize size = QHeaderView::sectionSizeFromContents(column);
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.section = column;
        // The text comes whole from the model, not through initStyleOptionForIndex, which shortens
        // it to the present width: the measure would then depend on the very width it helps to
        // decide. Only the width is replaced; the height stays Qt's.
        option.text = model()->headerData(column, orientation()).toString();
        option.fontMetrics = fontMetrics();
        size.setWidth(style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this).width());
        return size;
    }
    // A heading whose column gave way ends in an ellipsis, as its texts do, rather than cut.
    void initStyleOptionForIndex(QStyleOptionHeader* option, int column) const override {
        QHeaderView::initStyleOptionForIndex(option, column);
        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, option, this);
        // The margin is taken off both sides: a section 80 wide with a margin of 4 leaves 72 for
        // the text.
        option->text = fontMetrics().elidedText(option->text, Qt::ElideRight, sectionSize(column) - 2 * margin);
    }
};

// The width of the heading of `column`, `wholeWidth` wide when whole, once it has given way.
int givenWayHeadingWidth(const QHeaderView& header, int column, int wholeWidth) {
    const QString heading = header.model()->headerData(column, Qt::Horizontal).toString();
    const QFontMetrics metrics = header.fontMetrics();
    // Swapping one text's advance for the other's keeps whatever the style adds around it: a
    // heading 100 wide with a text of 80, shortened to a text of 50, needs 70.
    return wholeWidth - metrics.horizontalAdvance(heading) + metrics.horizontalAdvance(headingGivenWay(heading));
}

QVariantList valuesOf(const QStringList& cells) { return {cells.begin(), cells.end()}; }

// A column without a code of its own has 0 from columnAlignment and so falls to the left, as does
// any code but 2 and 3.
Qt::Alignment alignmentOf(int code) {
    switch (code) {
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    case 3: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

}  // namespace

Listbox::Listbox(QWidget* parent)
    : ListView(parent), rows_(new ListRows([this](int column) { return alignmentOf(columnAlignment(column)); }, this)) {
    // The header is replaced before anything is set on it; settings made earlier would stay with
    // the header it replaces.
    setHorizontalHeader(new Heading(this));
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setModel(rows_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Columns wider together than the list scroll rather than cut their texts.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setStretchLastSection(false);
    // This signal also comes when the code itself sets or hides a column, which is why such places
    // hold applyingWidths_.
    connect(header(), &QHeaderView::sectionResized, this, &Listbox::keepDraggedWidth);
    for (const auto rowsChanged : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(rows_, rowsChanged, this, &Listbox::refitSoon);
    connect(rows_, &QAbstractItemModel::modelReset, this, &Listbox::refitSoon);
    connect(rows_, &QAbstractItemModel::dataChanged, this, &Listbox::refitSoon);
    connect(rows_, &QAbstractItemModel::headerDataChanged, this, &Listbox::refitSoon);
    // Takes the place of the delegate ListView's constructor set; both are children of the list
    // and go with it.
    setItemDelegate(new CellDelegate(this));
}

int Listbox::columnCount() const { return rows_->columnCount(); }

// Hidden columns are set again: a new column count resets the view's columns.
void Listbox::setColumnCount(int columns) {
    {
        // Sections resized while the columns are set up again would otherwise reach
        // keepDraggedWidth and be kept as the user's widths.
        const QScopedValueRollback<bool> applying(applyingWidths_, true);
        rows_->setColumnCount(columns);
    }
    applyWidths();
}

void Listbox::setHeadings(const QString& joinedByTab) {
    const QStringList headings = joinedByTab.split(QLatin1Char('\t'));
    // The count only grows here: two headings given to a list of four columns leave it four.
    if (columnCount() < headings.size()) setColumnCount(static_cast<int>(headings.size()));
    rows_->setHeadings(headings);
}

QString Listbox::heading(int column) const { return rows_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(); }

void Listbox::setColumnWidths(const QString& widths) {
    sizings_ = columnSizings(widths);
    // One entry per sizing, made before setColumnCount and refitColumns run, since both lead to
    // code that reads needs_ by column. Zero stands until a column is measured.
    needs_ = {QList<int>(sizings_.size(), 0), QList<int>(sizings_.size(), 0), QList<int>(sizings_.size(), 0)};
    if (columnCount() < sizings_.size()) setColumnCount(static_cast<int>(sizings_.size()));
    refitColumns();
    // Needed even after refitColumns, which applies nothing when no need changed, as in a list
    // whose columns are all shares.
    applyWidths();
}

// Only the fitted and rest columns' texts are measured, and only a few of each: the longest.
// The widths change only when a need did.
void Listbox::refitColumns() {
    // Cleared before measuring, so that a change of rows from here on can queue another refit. The
    // rows measured are those held now: needRows is not called, and a waiting fill stays waiting.
    refitPending_ = false;
    constexpr int kTextsMeasured = 8;
    constexpr int kRoomBesideFittedText = 6;
    const ColumnNeeds before = needs_;
    for (qsizetype column = 0; column < sizings_.size() && column < columnCount(); ++column) {
        const ColumnSizing& sizing = sizings_[column];
        if (sizing.hidden() || sizing.kind == ColumnSizing::Kind::Share) continue;
        const int column32 = static_cast<int>(column);
        const int heading = header()->sectionSizeHint(column32);
        int widest = 0;
        // The text with the most characters need not be the widest in a proportional font ("iiii"
        // against "WWW"), so several are measured and the widest counts.
        for (const int row : rows_->longestCells(column32, kTextsMeasured))
            widest = std::max(widest, sizeHintForIndex(rows_->index(row, column32)).width());
        // With a heading of 60 and a widest text of 90, a fitted column needs at least 90 and
        // wants 96, while a rest column can shrink to its heading's 60 and wants 90. With a
        // heading of 100, both figures are 100 for either.
        needs_.least[column] = sizing.fitted() ? std::max(heading, widest) : heading;
        needs_.wanted[column] = std::max(heading, sizing.fitted() ? widest + kRoomBesideFittedText : widest);
        if (sizing.givesWay()) needs_.yieldedTo[column] = givenWayHeadingWidth(*header(), column32, heading);
    }
    if (needs_ != before) applyWidths();
}

void Listbox::refitSoon() {
    const auto sizedByTexts = [](const ColumnSizing& sizing) { return sizing.kind != ColumnSizing::Kind::Share; };
    if (refitPending_ || std::none_of(sizings_.cbegin(), sizings_.cend(), sizedByTexts)) return;
    refitPending_ = true;
    // Queued, so that a thousand addRow calls in a row end in one refit once control is back in
    // the event loop; refitPending_ turns the later requests away until then.
    QMetaObject::invokeMethod(this, &Listbox::refitColumns, Qt::QueuedConnection);
}

// A hidden data column cannot be dragged open.
void Listbox::applyWidths() {
    // Hiding a column or setting its width emits sectionResized, which must not come back as a
    // drag.
    const QScopedValueRollback<bool> applying(applyingWidths_, true);
    const QList<int> widths = columnWidths(sizings_, needs_, viewport()->width());
    for (qsizetype column = 0; column < sizings_.size() && column < columnCount(); ++column) {
        const bool hidden = sizings_[column].hidden();
        const int column32 = static_cast<int>(column);
        setColumnHidden(column32, hidden);
        header()->setSectionResizeMode(column32, hidden ? QHeaderView::Fixed : QHeaderView::Interactive);
        if (!hidden) setColumnWidth(column32, widths[column]);
    }
}

// A column the user widened or narrowed keeps that width as its share when the list's width or
// rows change; a column that takes the rest gives or takes the difference.
void Listbox::keepDraggedWidth(int column, int, int width) {
    if (applyingWidths_ || column >= sizings_.size() || sizings_[column].hidden() || viewport()->width() <= 0)
        return;
    // A drag to 150 in a viewport 600 wide is kept as a share of 25. The column's former kind is
    // gone: a fitted one no longer follows its texts, and a rest column no longer takes the rest.
    sizings_[column] = {ColumnSizing::Kind::Share, 100.0 * width / viewport()->width()};
    const QScopedValueRollback<bool> applying(applyingWidths_, true);
    QList<int> widths;
    for (qsizetype shown = 0; shown < sizings_.size(); ++shown) widths << columnWidth(static_cast<int>(shown));
    // Starts from the widths on screen, so that only the rest columns move. The guard above
    // matters here too: without it, setting a rest column's width would come back into this method
    // and turn that column into a share.
    giveTheRest(sizings_, needs_, viewport()->width(), widths);
    for (qsizetype rest = 0; rest < sizings_.size(); ++rest)
        if (sizings_[rest].kind == ColumnSizing::Kind::Rest) setColumnWidth(static_cast<int>(rest), widths[rest]);
}

void Listbox::resizeEvent(QResizeEvent* event) {
    ListView::resizeEvent(event);
    // Shares and the rest are reckoned from the viewport's width, so they are worked out again
    // once the view has its new size.
    applyWidths();
}

void Listbox::setColumnAlignment(int column, int code) {
    if (column < 0) return;
    // Setting column 3 first gives columns 0 to 2 the code 0. A repaint is enough afterwards,
    // since the model asks for the alignment as it draws.
    if (alignments_.size() <= column) alignments_.resize(column + 1, 0);
    alignments_[column] = code;
    viewport()->update();
}

int Listbox::columnAlignment(int column) const { return alignments_.value(column, 0); }

// Each function is taken out of its member before it runs, so that a fill calling listCount or
// addRow does not start itself again. The fill goes first because it may itself call awaitRows for
// rows that follow.
void Listbox::needRows() const {
    if (fill_) std::exchange(fill_, {})();
    if (awaitRows_) std::exchange(awaitRows_, {})();
}

void Listbox::fillWhenNeeded(std::function<void()> fill) {
    // Dropped before the fill can run, as the fill may set a new one. An earlier fill that never
    // ran is replaced unrun.
    awaitRows_ = {};
    fill_ = std::move(fill);
    // The list on screen shows now what the fill sets, and the rest as it comes.
    if (isVisible()) std::exchange(fill_, {})();
}

// By the time `await` returns, the remaining rows should be in the list, because listCount reads
// the count straight after it. A fill must call this after setValueColumns, which clears it.
void Listbox::awaitRows(std::function<void()> await) { awaitRows_ = std::move(await); }

void Listbox::showEvent(QShowEvent* event) {
    // The rows are filled before the view lays them out, or follow once read apart.
    if (fill_) std::exchange(fill_, {})();
    ListView::showEvent(event);
}

void Listbox::refreshRows(const std::function<void(RowsRefresh&)>& change) {
    needRows();
    rows_->refresh(change);
}

void Listbox::showRestOf(std::vector<ListColumn> columns) {
    // Cleared before the rows go in, so that a listener to the insertion that asks for the count
    // does not wait for rows already arriving.
    awaitRows_ = {};
    rows_->extendTo(std::move(columns));
    goToEndIfAwaited();
}

void Listbox::goToEndIfAwaited() {
    // The mark is used up even when the list turns out empty, so it cannot move the user on a
    // later fill.
    if (!std::exchange(endAwaited_, false) || rows_->rowCount() == 0) return;
    const QModelIndex last = rows_->index(rows_->rowCount() - 1, 0);
    selectionModel()->setCurrentIndex(last, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(last);
}

QModelIndex Listbox::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    // End goes to the last row held now without waiting; with 200 of 50,000 rows in, that is row
    // 199, and goToEndIfAwaited moves on to row 49,999 later. Another cursor key withdraws the
    // wish.
    endAwaited_ = cursorAction == MoveEnd && awaitRows_;
    return ListView::moveCursor(cursorAction, modifiers);
}

int Listbox::checkedRow(int row) const {
    // Asking listCount brings in waiting rows first, so callers may hand the checked row straight
    // to rows_. Row 5 of a five-row list throws.
    if (row < 0 || row >= listCount())
        throw std::out_of_range("list " + objectName().toStdString() + ": no row " + std::to_string(row));
    return row;
}

int Listbox::listCount() const {
    needRows();
    return rows_->rowCount();
}

void Listbox::setColumnFormat(int column, CellFormat format) { rows_->setColumnFormat(column, format); }

void Listbox::addRow(const QStringList& cells) { insertRow(listCount(), cells); }

void Listbox::addRows(const QList<QStringList>& rows) {
    QList<QVariantList> values;
    values.reserve(rows.size());
    for (const QStringList& cells : rows) values.append(valuesOf(cells));
    addValueRows(std::move(values));
}

// listCount brings in waiting rows first, so new rows land after them and not ahead.
void Listbox::addValueRows(QList<QVariantList> rows) { rows_->insertAt(listCount(), std::move(rows)); }

void Listbox::setValueColumns(std::vector<ListColumn> columns) {
    fill_ = {};
    awaitRows_ = {};
    rows_->setColumns(std::move(columns));
    goToEndIfAwaited();
}

void Listbox::insertRow(int row, const QStringList& cells) {
    // Clamped rather than checked: in a list of five rows, 9 appends and -1 puts the row first.
    rows_->insertAt(std::clamp(row, 0, listCount()), {valuesOf(cells)});
}

void Listbox::removeRow(int row) { rows_->removeAt(checkedRow(row)); }

void Listbox::deleteAllRows() {
    // A waiting fill is dropped unrun, since its rows would only be deleted.
    fill_ = {};
    awaitRows_ = {};
    endAwaited_ = false;
    rows_->clearRows();
}

QString Listbox::cell(int row, int column) const { return rows_->cell(checkedRow(row), column); }

QVariant Listbox::value(int row, int column) const { return rows_->value(checkedRow(row), column); }

ListCells Listbox::cells() const {
    needRows();
    return rows_->cells();
}

void Listbox::setCell(int row, int column, const QString& text) { rows_->setValue(checkedRow(row), column, text); }

int Listbox::listIndex() const {
    needRows();
    int first = -1;
    // The selected rows come in no promised order, so the lowest is sought; -1 when none is
    // selected, even if there is a current row.
    for (const QModelIndex& index : selectionModel()->selectedRows())
        if (first < 0 || index.row() < first) first = index.row();
    return first;
}

void Listbox::setListIndex(int row) {
    needRows();
    if (row < 0) {
        clearSelection();
        // clearSelection leaves the current row in place. With it gone too, the next cursor key
        // starts at the first row.
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    const QModelIndex index = rows_->index(checkedRow(row), 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

bool Listbox::selected(int row) const { return selectionModel()->isRowSelected(checkedRow(row), {}); }

void Listbox::setSelected(int row, bool selected) {
    // The other rows and the current row stay as they are, even in single selection, which binds
    // the user's keys and mouse but not the selection model.
    selectionModel()->select(rows_->index(checkedRow(row), 0),
                             (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                 QItemSelectionModel::Rows);
}

void Listbox::setRowTag(int row, const QVariant& tag) { rows_->setTag(checkedRow(row), tag); }

QVariant Listbox::rowTag(int row) const { return rows_->tag(checkedRow(row)); }

void Listbox::setRowStyle(int row, bool bold, bool italic) { rows_->setStyle(checkedRow(row), bold, italic); }

bool Listbox::rowBold(int row) const { return rows_->bold(checkedRow(row)); }

bool Listbox::rowItalic(int row) const { return rows_->italic(checkedRow(row)); }

QRect Listbox::rowRect(int row) const {
    QRect rect;
    // In the viewport's coordinates, from the cells of the shown columns; null when all are
    // hidden.
    for (int column = 0; column < columnCount(); ++column)
        if (!isColumnHidden(column)) rect = rect.united(visualRect(rows_->index(checkedRow(row), column)));
    return rect;
}

QColor Listbox::cellBackground(int row, int column) const {
    QColor background;
    // The handler writes through a pointer to a local, good only during this call. Its answer is
    // the colour; the returned bool is not looked at.
    raiseEvent({.kind = EventKind::CellBackgroundPaint, .row = row, .column = column, .background = &background});
    return background;
}

void Listbox::mousePressEvent(QMouseEvent* event) {
    endAwaited_ = false;
    const QModelIndex index = indexAt(event->position().toPoint());
    // A handler that answers true takes the press over: the view never sees it, and the selection
    // stays.
    if (index.isValid()
        && raiseEvent({.kind = EventKind::CellClick, .row = index.row(), .column = index.column()})) {
        event->accept();
        return;
    }
    ListView::mousePressEvent(event);
}

void Listbox::mouseDoubleClickEvent(QMouseEvent* event) {
    ListView::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) raiseEvent({.kind = EventKind::DoubleClick, .row = index.row(), .column = index.column()});
}

bool tintEvenRows(const ControlEvent& event) {
    // Rows 0, 2, 4 are tinted. The test for negative rows is needed because -2 % 2 is 0 as well.
    if (event.row < 0 || event.row % 2 != 0 || !event.background) return false;
    *event.background = QColor(237, 243, 254);
    return true;
}

}  // namespace platform

#include "ListView.h"
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <algorithm>

namespace platform {

namespace {

// The height of a row of one line of text in the view's font, as the first row's mostly is:
// rows that arrive then take it at once, without every row's section being set again.
int oneLineRowHeight(const QTableView& view, QStyleOptionViewItem option) {
    option.rect.setWidth(-1);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("0");
    return view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &view).height();
}

}  // namespace

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem cell(option);
    cell.state &= ~QStyle::State_HasFocus;
    // A list without the focus draws as inactive: its selection in the inactive colours.
    if (!option.widget || !option.widget->hasFocus()) cell.state &= ~QStyle::State_Active;
    if (cell.state & QStyle::State_Enabled)
        cell.palette.setCurrentColorGroup(cell.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive);
    QStyledItemDelegate::paint(painter, cell, index);
}

ListView::ListView(QWidget* parent) : QTableView(parent) {
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setHighlightSections(false);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
    setItemDelegate(new ListCellDelegate(this));
    fitRowHeight();
}

// Every row is as high as the first: measured again when the first row may have changed.
void ListView::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    if (!model) return;
    connect(model, &QAbstractItemModel::modelReset, this, &ListView::fitRowHeight);
    connect(model, &QAbstractItemModel::layoutChanged, this, &ListView::fitRowHeight);
    const auto fromFirstRow = [this](const QModelIndex&, int first) {
        if (first == 0) fitRowHeight();
    };
    connect(model, &QAbstractItemModel::rowsInserted, this, fromFirstRow);
    connect(model, &QAbstractItemModel::rowsRemoved, this, fromFirstRow);
    connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& topLeft) {
        if (topLeft.row() == 0) fitRowHeight();
    });
    fitRowHeight();
}

void ListView::fitRowHeight() {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int height = -1;
    if (model() && model()->rowCount(rootIndex()) > 0) {
        option.rect.setWidth(-1);
        for (int column = 0; column < model()->columnCount(rootIndex()); ++column) {
            if (isColumnHidden(column)) continue;
            const QModelIndex cell = model()->index(0, column, rootIndex());
            height = std::max(height, itemDelegateForIndex(cell)->sizeHint(option, cell).height());
        }
    } else {
        height = oneLineRowHeight(*this, option);
    }
    if (height > 0 && height != verticalHeader()->defaultSectionSize()) verticalHeader()->setDefaultSectionSize(height);
}

void ListView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) fitRowHeight();
}

// The scroll bars step as a tree view's: a page of whole rows down, and sideways a share of the
// width by the columns that fit, hidden ones among them.
void ListView::updateGeometries() {
    QTableView::updateGeometries();
    const int rowPixels = verticalHeader()->defaultSectionSize();
    const int rows = model() ? model()->rowCount(rootIndex()) : 0;
    int page = rowPixels > 0 ? viewport()->height() / rowPixels : rows;
    if (rows > 0) page = std::max(page, 1);
    verticalScrollBar()->setPageStep(page);
    QScrollBar* sideways = horizontalScrollBar();
    int columnsThatFit = 0;
    for (int width = 0, column = header()->count() - 1; column >= 0; --column) {
        width += header()->sectionSize(header()->logicalIndex(column));
        if (width > viewport()->width()) break;
        ++columnsThatFit;
    }
    if (header()->count() > 0) columnsThatFit = std::max(columnsThatFit, 1);
    sideways->setSingleStep(std::max(sideways->pageStep() / (columnsThatFit + 1), 2));
    showTopRowAtScrollValue();
}

void ListView::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    showTopRowAtScrollValue();
}

// The row at the top is the vertical bar's value, at the end as anywhere: the room below the last
// row stays empty, where a table view would show the last row at the bottom edge.
void ListView::showTopRowAtScrollValue() {
    const int top = verticalScrollBar()->value();
    if (!model() || top >= model()->rowCount(rootIndex())) return;
    const int offset = verticalHeader()->sectionPosition(top);
    if (verticalHeader()->offset() == offset) return;
    verticalHeader()->setOffset(offset);
    viewport()->update();
}

QModelIndex ListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers) {
    const int rows = model() ? model()->rowCount(rootIndex()) : 0;
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        // Any key starts at the first row, in its first column shown.
        int shown = 0;
        while (shown < header()->count() && header()->isSectionHidden(header()->logicalIndex(shown))) ++shown;
        if (rows == 0 || shown == header()->count()) return {};
        return model()->index(0, header()->logicalIndex(shown), rootIndex());
    }
    if (isRightToLeft() && (cursorAction == MoveLeft || cursorAction == MoveRight))
        cursorAction = cursorAction == MoveLeft ? MoveRight : MoveLeft;
    const int row = current.row();
    const int rowPixels = verticalHeader()->defaultSectionSize();
    const auto at = [&](int target) { return current.sibling(std::clamp(target, 0, rows - 1), current.column()); };
    switch (cursorAction) {
    case MoveNext:
    case MoveDown: return at(row + 1);
    case MovePrevious:
    case MoveUp: return at(row - 1);
    case MoveHome: return at(0);
    case MoveEnd: return at(rows - 1);
    // A page is as many whole rows as the viewport holds down, and the rows it touches up.
    case MovePageDown: {
        const int below = rowPixels > 0 ? row + viewport()->height() / rowPixels : rows;
        return at(below < rows ? below : rows - 1);
    }
    case MovePageUp:
        return at(rowPixels > 0 ? row - (viewport()->height() + rowPixels - 1) / rowPixels : 0);
    // Sideways the rows scroll; the current row stays.
    case MoveLeft:
    case MoveRight: {
        QScrollBar* bar = horizontalScrollBar();
        bar->setValue(bar->value() + (cursorAction == MoveLeft ? -bar->singleStep() : bar->singleStep()));
        updateGeometries();
        viewport()->update();
        return current;
    }
    }
    return current;
}

// The rows from the one under the rectangle's top to the one under its bottom; from the first or
// to the last row where either lies beyond the rows.
void ListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    if (!selectionModel() || !model()) return;
    const bool reversed = isRightToLeft();
    QModelIndex topLeft = indexAt({reversed ? std::max(rect.left(), rect.right()) : std::min(rect.left(), rect.right()),
                                   std::min(rect.top(), rect.bottom())});
    QModelIndex bottomRight = indexAt({reversed ? std::min(rect.left(), rect.right()) : std::max(rect.left(), rect.right()),
                                       std::max(rect.top(), rect.bottom())});
    if (!topLeft.isValid() && !bottomRight.isValid()) {
        if (command & QItemSelectionModel::Clear) selectionModel()->clear();
        return;
    }
    const int rows = model()->rowCount(rootIndex());
    if (!topLeft.isValid()) topLeft = model()->index(0, 0, rootIndex());
    if (!bottomRight.isValid())
        bottomRight = model()->index(rows - 1, header()->logicalIndex(header()->count() - 1), rootIndex());
    selectionModel()->select(QItemSelection(topLeft, bottomRight), command);
}

// Qt's own search, in Qt 6.4, does not step on to the next row that a key typed again starts.
void ListView::keyboardSearch(const QString& search) {
    QAbstractItemModel* rows = model();
    if (!rows || rows->rowCount(rootIndex()) == 0 || rows->columnCount(rootIndex()) == 0) return;
    QModelIndex start = currentIndex().isValid() ? currentIndex() : rows->index(0, 0, rootIndex());
    bool skipRow = false;
    const bool typing = typedAt_.isValid();
    const qint64 sinceLastKey = typing ? typedAt_.restart() : 0;
    if (!typing) typedAt_.start();
    if (search.isEmpty() || !typing || sinceLastKey > QApplication::keyboardInputInterval()) {
        typed_ = search;
        skipRow = currentIndex().isValid();
    } else {
        typed_ += search;
    }
    // One key pressed again and again steps through the rows it starts.
    const bool sameKey = typed_.size() > 1 && typed_.count(typed_.back()) == typed_.size();
    if (sameKey) skipRow = true;
    if (skipRow)
        start = start.row() + 1 < rows->rowCount(rootIndex()) ? start.sibling(start.row() + 1, start.column())
                                                                : rows->index(0, start.column(), rootIndex());
    const QString sought = sameKey ? QString(typed_.front()) : typed_;
    const QModelIndexList found = rows->match(start, Qt::DisplayRole, sought, 1, Qt::MatchStartsWith | Qt::MatchWrap);
    if (!found.isEmpty()) setCurrentIndex(found.front());
}

void ListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || index.model() != model() || index.row() >= model()->rowCount(rootIndex())) return;
    QScrollBar* rows = verticalScrollBar();
    const int row = index.row();
    const int top = rows->value();
    // A row already in sight stays where it is.
    if (hint == PositionAtTop || (hint == EnsureVisible && row < top)) {
        rows->setValue(row);
    } else if (hint != EnsureVisible || row >= top + rows->pageStep()) {
        const int height = rowHeight(row);
        int room = hint == PositionAtCenter ? viewport()->height() / 2 + height - 1 : viewport()->height();
        int first = row;
        if (room > height) {
            while (first >= 0) {
                room -= rowHeight(first);
                if (room < 0) {
                    ++first;
                    break;
                }
                --first;
            }
        }
        rows->setValue(first);
    }
    const int width = viewport()->width();
    const int offset = header()->offset();
    const int position = header()->sectionPosition(index.column());
    const int cellWidth = header()->sectionSize(index.column());
    if (hint == PositionAtCenter)
        horizontalScrollBar()->setValue(position - (width - cellWidth) / 2);
    else if (position - offset < 0 || cellWidth > width)
        horizontalScrollBar()->setValue(position);
    else if (position - offset + cellWidth > width)
        horizontalScrollBar()->setValue(position - width + cellWidth);
}

QRect ListView::rowArea(int row) const {
    return {0, rowViewportPosition(row), viewport()->width(), rowHeight(row)};
}

void ListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (previous.isValid()) viewport()->update(rowArea(previous.row()));
    if (current.isValid()) viewport()->update(rowArea(current.row()));
    QTableView::currentChanged(current, previous);
}

// While the list has the focus, one frame spans its current row, as a tree view frames it: where
// the current cell is drawn, or its column lies outside the columns drawn (a hidden one, or one
// scrolled away), not where it is a hidden column among them.
void ListView::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !hasFocus()) return;
    const QRect row = rowArea(current.row());
    const bool severalAreas = event->region().rectCount() > 1;
    QPainter painter(viewport());
    for (const QRect& part : event->region()) {
        const QRect area = severalAreas ? QRect(0, part.y(), viewport()->width(), part.height()) : part;
        if (row.bottom() < area.top() || row.top() > area.bottom()) continue;
        int first = header()->visualIndexAt(area.left());
        int last = header()->visualIndexAt(area.right());
        if (isRightToLeft()) {
            first = first == -1 ? header()->count() - 1 : first;
            last = last == -1 ? 0 : last;
        } else {
            first = first == -1 ? 0 : first;
            last = last == -1 ? header()->count() - 1 : last;
        }
        const int left = std::min(first, last);
        const int right = std::max(first, last);
        const int column = header()->visualIndex(current.column());
        const bool outside = column < left || column >= right;
        const bool drawn = column >= left && column <= right && !header()->isSectionHidden(current.column());
        if (outside || drawn) {
            drawFocusFrame(painter, current.row());
            if (severalAreas) return;
        }
    }
}

void ListView::drawFocusFrame(QPainter& painter, int row) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = rowArea(row);
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(option);
    frame.state |= QStyle::State_KeyboardFocusChange;
    const QPalette::ColorGroup group = (option.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    const bool selected = selectionModel() && selectionModel()->isSelected(model()->index(row, 0, rootIndex()));
    frame.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
    const QRect across(-header()->offset(), rowViewportPosition(row), header()->length(), rowHeight(row));
    frame.rect = style()->visualRect(layoutDirection(), viewport()->rect(), across);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter);
}

}  // namespace platform

#include "Controls.h"
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <stdexcept>

namespace platform {

namespace {

// Fills each cell with what the list's CellBackgroundPaint handler answers, then draws it.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(Listbox* list) : QStyledItemDelegate(list), list_(list) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QColor background = list_->cellBackground(index.row(), index.column());
        if (background.isValid()) painter->fillRect(option.rect, background);
        QStyledItemDelegate::paint(painter, option, index);
    }
private:
    Listbox* list_;
};

Qt::Alignment alignmentOf(int code) {
    switch (code) {
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    case 3: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// A row answers its cells' alignment from its list's columns, so a list of thousands of rows
// keeps no alignment of its own per cell.
class Row : public QTreeWidgetItem {
public:
    explicit Row(const QStringList& cells) : QTreeWidgetItem(cells) {}
    QVariant data(int column, int role) const override {
        if (role != Qt::TextAlignmentRole) return QTreeWidgetItem::data(column, role);
        const auto* list = static_cast<const Listbox*>(treeWidget());
        return list ? QVariant(alignmentOf(list->columnAlignment(column)).toInt()) : QVariant();
    }
};

}  // namespace

Listbox::Listbox(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setIndentation(0);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setStretchLastSection(false);
    setItemDelegate(new CellDelegate(this));
}

void Listbox::setHeadings(const QString& joinedByTab) {
    const QStringList headings = joinedByTab.split(QLatin1Char('\t'));
    if (columnCount() < headings.size()) setColumnCount(static_cast<int>(headings.size()));
    setHeaderLabels(headings);
    applyWidths();
}

void Listbox::setColumnWidths(const QString& percentages) {
    percentages_.clear();
    for (QString width : percentages.split(QLatin1Char(','))) {
        width = width.trimmed();
        width.remove(QLatin1Char('%'));
        percentages_ << width.toDouble();
    }
    if (columnCount() < percentages_.size()) setColumnCount(static_cast<int>(percentages_.size()));
    applyWidths();
}

// Widths are cut at rounded running totals, so the shown columns fill the width exactly.
void Listbox::applyWidths() {
    const double total = viewport()->width();
    double sum = 0;
    for (qsizetype column = 0; column < percentages_.size(); ++column) {
        const double share = percentages_[column];
        const int column32 = static_cast<int>(column);
        setColumnHidden(column32, share <= 0);
        if (share <= 0) continue;
        const int start = qRound(total * sum / 100);
        sum += share;
        setColumnWidth(column32, qRound(total * sum / 100) - start);
    }
}

void Listbox::resizeEvent(QResizeEvent* event) {
    QTreeWidget::resizeEvent(event);
    applyWidths();
}

void Listbox::setColumnAlignment(int column, int code) {
    if (column < 0) return;
    if (alignments_.size() <= column) alignments_.resize(column + 1, 0);
    alignments_[column] = code;
    viewport()->update();
}

int Listbox::columnAlignment(int column) const { return alignments_.value(column, 0); }

QTreeWidgetItem* Listbox::rowItem(int row) const {
    QTreeWidgetItem* item = row >= 0 ? topLevelItem(row) : nullptr;
    if (!item) throw std::out_of_range("list " + objectName().toStdString() + ": no row " + std::to_string(row));
    return item;
}

void Listbox::addRow(const QStringList& cells) { insertRow(listCount(), cells); }

QTreeWidgetItem* Listbox::newItem(const QStringList& cells) const {
    return new Row(cells.size() > columnCount() ? cells.mid(0, columnCount()) : cells);
}

void Listbox::addRows(const QList<QStringList>& rows) {
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const QStringList& cells : rows) items.append(newItem(cells));
    const bool updating = updatesEnabled();
    setUpdatesEnabled(false);
    addTopLevelItems(items);
    setUpdatesEnabled(updating);
}

void Listbox::insertRow(int row, const QStringList& cells) {
    insertTopLevelItem(std::clamp(row, 0, listCount()), newItem(cells));
}

void Listbox::removeRow(int row) { delete takeTopLevelItem(indexOfTopLevelItem(rowItem(row))); }

void Listbox::deleteAllRows() { clear(); }

QString Listbox::cell(int row, int column) const { return rowItem(row)->text(column); }

void Listbox::setCell(int row, int column, const QString& text) { rowItem(row)->setText(column, text); }

int Listbox::listIndex() const {
    int first = -1;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        if (first < 0 || index.row() < first) first = index.row();
    return first;
}

void Listbox::setListIndex(int row) {
    if (row < 0) {
        clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    const QModelIndex index = indexFromItem(rowItem(row));
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

bool Listbox::selected(int row) const { return rowItem(row)->isSelected(); }

void Listbox::setSelected(int row, bool selected) { rowItem(row)->setSelected(selected); }

void Listbox::setRowTag(int row, const QVariant& tag) { rowItem(row)->setData(0, Qt::UserRole, tag); }

QVariant Listbox::rowTag(int row) const { return rowItem(row)->data(0, Qt::UserRole); }

void Listbox::setRowStyle(int row, bool bold, bool italic) {
    QTreeWidgetItem* item = rowItem(row);
    QFont style = font();
    style.setBold(bold);
    style.setItalic(italic);
    for (int column = 0; column < columnCount(); ++column) item->setFont(column, style);
}

bool Listbox::rowBold(int row) const { return rowItem(row)->font(0).bold(); }

bool Listbox::rowItalic(int row) const { return rowItem(row)->font(0).italic(); }

QColor Listbox::cellBackground(int row, int column) const {
    QColor background;
    raiseEvent({.kind = EventKind::CellBackgroundPaint, .row = row, .column = column, .background = &background});
    return background;
}

void Listbox::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()
        && raiseEvent({.kind = EventKind::CellClick, .row = index.row(), .column = index.column()})) {
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void Listbox::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeWidget::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) raiseEvent({.kind = EventKind::DoubleClick, .row = index.row(), .column = index.column()});
}

bool tintEvenRows(const ControlEvent& event) {
    if (event.row < 0 || event.row % 2 != 0 || !event.background) return false;
    *event.background = QColor(237, 243, 254);
    return true;
}

}  // namespace platform

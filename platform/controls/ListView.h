#pragma once
// The view under every list: a table view that looks and acts as the flat list of rows a tree view
// showed before. A table view keeps one small section per row where a tree view lays out an item per
// row, so that 500,000 rows handed over at once hold the window a fraction of the time; what the
// user sees stays the tree view's: rows one height (the first row's), no grid or row headings, one
// focus frame across the current row, and the keys, type-ahead, scrolling and mouse selection of a
// flat tree view.
#include <QElapsedTimer>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

namespace platform {

class ListView : public QTableView {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);
    void setModel(QAbstractItemModel* model) override;
    QHeaderView* header() const { return horizontalHeader(); }
    void setHeaderHidden(bool hidden) { horizontalHeader()->setHidden(hidden); }
    bool isHeaderHidden() const { return horizontalHeader()->isHidden(); }
    using QTableView::sizeHintForRow;
    void keyboardSearch(const QString& search) override;
    // Scrolls a row at a time to the row, and sideways to the cell's column, hidden or not.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void fitRowHeight();
    void showTopRowAtScrollValue();
    QRect rowArea(int row) const;  // across the viewport
    void drawFocusFrame(QPainter& painter, int row) const;

    QString typed_;           // type-ahead so far
    QElapsedTimer typedAt_;   // since the last key of it
};

// Draws a cell without a frame of its own: the view frames the current row whole.
class ListCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace platform

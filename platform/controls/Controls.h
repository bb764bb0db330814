#pragma once
// The controls that control tables create. Each behaves as the system expects of
// its counterpart; event semantics live here, once.
#include "CellFormat.h"
#include "ColumnSizing.h"
#include "ControlEvent.h"
#include "ListView.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>
#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;
class QMimeData;

namespace platform {

class ControlWindow;

// Mixin every control carries: where to send its events.
class EventSource {
public:
    virtual ~EventSource() = default;
    void setEventSink(ControlWindow* window, const ControlRow* row) { window_ = window; row_ = row; }
    const ControlRow* row() const { return row_; }
protected:
    // Sends `event` to the handler bound for event.kind in the row; false when none is bound.
    // event.control defaults to this control.
    bool raiseEvent(ControlEvent event) const;
private:
    ControlWindow* window_ = nullptr;
    const ControlRow* row_ = nullptr;
};

class Label : public QLabel, public EventSource {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    QString text() const { return QLabel::text(); }
    // A single-line text too wide for the label is drawn smaller, never cut: a cut total
    // would show another figure. Too wide still at the smallest size, the label takes the room
    // beside its place (RoomBeside.h); a shorter text gives it back.
    void setText(const QString& text);
    // The place (in its parent) and the font the label's texts start from before they are fitted.
    void setTableLook(const QRect& place, const QFont& font);
protected:
    void mousePressEvent(QMouseEvent* event) override;
private:
    void fitText();
    QRect tablePlace_;
    QFont tableFont_;
};

// Single-line field. LimitText limits typing only; setText keeps the whole text.
class EditField : public QLineEdit, public EventSource {
    Q_OBJECT
public:
    explicit EditField(QWidget* parent = nullptr);
    void setText(const QString& text);
    void setLimitText(int limit) { limit_ = limit; }
    int limitText() const { return limit_; }
    void setBackColor(const QColor& color);
    QColor backColor() const { return back_; }
    // Paste that keeps to LimitText, for every way the user can paste.
    void pasteWithinLimit();
protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Inserts typed or pasted text, cut to what LimitText leaves room for.
    void insertWithinLimit(const QString& text);
    // Raises KeyDown; true when the handler discarded the key.
    bool keyDiscarded(QKeyEvent* event);
private:
    int limit_ = 0;
    QColor back_ = Qt::white;
};

// The key as KeyDown handlers see it: one character (see ControlEvent::key), "" for none.
QString keyCharacter(const QKeyEvent* event);
// Copy, cut, paste, undo, redo and select-all are menu commands, not typed keys.
bool isEditCommand(const QKeyEvent* event);

// Lets through only the digits, ".", backspace, return, enter and tab; every other key is dropped.
class NumericEdit : public EditField {
    Q_OBJECT
public:
    using EditField::EditField;
    static bool acceptsKey(const QString& key);
protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class MultiLineField : public QPlainTextEdit, public EventSource {
    Q_OBJECT
public:
    explicit MultiLineField(QWidget* parent = nullptr);
    QString text() const { return toPlainText(); }
    void setText(const QString& text) { setPlainText(text); }
    void setLimitText(int limit) { limit_ = limit; }
    int limitText() const { return limit_; }
    void setBackColor(const QColor& color);
protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
private:
    void insertWithinLimit(const QString& text);
    int limit_ = 0;
};

// Change fires whenever listIndex() changes, by the user or by code, but never
// while deleteAllRows() or addRow() runs, nor while its entries are filled. A cleared pop-up has
// index -1. A pop-up of thousands of entries may hold only its first until they are needed: until
// it is opened, typed or scrolled into, or code reads or chooses its entries.
class PopupEntries;

class PopupMenu : public QComboBox, public EventSource {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);
    void addRow(const QString& text);
    // Adds many rows at the end in one step: thousands of entries fill at once.
    void addRows(const QStringList& texts);
    void deleteAllRows();
    // Runs `fill` once the entries are needed, which adds the entries after those the pop-up
    // holds; deleteAllRows and setItems drop it.
    void fillWhenNeeded(std::function<void()> fill);
    // Shows the rows of a model that other pop-ups show too (its `column`), choosing nothing;
    // `needed` runs each time its entries are needed, before they are used. When that model is
    // refilled or its rows change, the pop-up keeps the entry with the same Qt::UserRole key, or
    // none, and raises no Change. Adding or deleting rows gives the pop-up rows of its own again.
    void showEntriesOf(QAbstractItemModel* entries, int column, std::function<void()> needed = {});
    int listCount() const { return count(); }
    QString list(int index) const { return itemText(index); }
    int listIndex() const { return currentIndex(); }
    void setListIndex(int index);
    // Chooses the entry that reads `text` exactly, or none when no entry does.
    void selectText(const QString& text) { setListIndex(findText(text, Qt::MatchExactly)); }
    QString text() const;  // the selected item's text, "" with no selection
    void setItems(const QString& joinedByReturn);  // the table's initial items, first one shown
    // As the combo box's own, with every entry there.
    int count() const;
    QString itemText(int index) const;
    int findText(const QString& text, Qt::MatchFlags flags = Qt::MatchExactly | Qt::MatchCaseSensitive) const;
    int findData(const QVariant& data, int role = Qt::UserRole,
                 Qt::MatchFlags flags = Qt::MatchExactly | Qt::MatchCaseSensitive) const;
    void showPopup() override;
protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
private:
    void useOwnEntries();
    PopupEntries& ownEntries();  // shown, and no shared model's
    void runFill() const;
    void needEntries() const;
    bool quiet_ = false;  // set while rows are cleared or added, or the shared entries refilled
    QList<QMetaObject::Connection> sharedEntries_;  // while showing a shared model
    QVariant keptKey_;  // the key of the entry chosen when the shared model began to refill
    mutable std::function<void()> fill_;  // once, when the entries are first needed
    std::function<void()> needed_;  // each time, while showing a shared model
};

// Action fires on a user click only; setValue never raises it.
class CheckBox : public QCheckBox, public EventSource {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);
    bool value() const { return isChecked(); }
    void setValue(bool checked);
};

class RadioButton : public QRadioButton, public EventSource {
    Q_OBJECT
public:
    explicit RadioButton(QWidget* parent = nullptr);
    bool value() const { return isChecked(); }
    void setValue(bool checked);
};

class PushButton : public QPushButton, public EventSource {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent = nullptr);
    void setCaption(const QString& caption) { setText(caption); }
    QString caption() const { return text(); }
    void setDefaultButton(bool value) { isDefault_ = value; setDefault(value); }
    void setCancelButton(bool value) { isCancel_ = value; }
    bool isDefaultButton() const { return isDefault_; }
    bool isCancelButton() const { return isCancel_; }
    void push();  // as if clicked: raises Action unless hidden itself or disabled
private:
    bool isDefault_ = false;
    bool isCancel_ = false;
};

class BevelButton : public QToolButton, public EventSource {
    Q_OBJECT
public:
    explicit BevelButton(QWidget* parent = nullptr);
    void setIconPicture(const QString& pictureName);
    // 0 to 2: caption beside the picture; 3 and 4: caption under it, wrapped to the width.
    void setCaptionPlacement(int placement);
protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// Pictures are named (see app/Pictures); the application installs the lookup.
void setPictureProvider(std::function<QPixmap(const QString&)> provider);
QPixmap pictureNamed(const QString& name);  // null pixmap when unknown or no provider

class ListColumn;
class ListCells;
class ListRows;
class RowsRefresh;

// Columns are given as percentages of the list's width, as "fit" or "code" (as wide as the widest
// text the column holds, refitted when the rows change) or as "rest" (what the others leave), see
// ColumnSizing.h; a 0% column is hidden but keeps its data. Columns wider together than the list
// first narrow the rest columns, then the code columns, their texts and headings cut short, then
// scroll sideways; a person widens or narrows a shown column by dragging its heading's edge.
// Rows tinted by the CellBackgroundPaint handler. A cell holds a raw value (a text, a number, a
// date); its column's format makes the text shown when it is shown.
// A list need not be filled before it is needed (fillWhenNeeded), and a list of hundreds of
// thousands of rows shows its first rows before the rest are read (awaitRows, showRestOf); code
// that reads it sees every row.
class Listbox : public ListView, public EventSource {
    Q_OBJECT
public:
    explicit Listbox(QWidget* parent = nullptr);
    void setColumnWidths(const QString& widths);  // "10%,0%,fit,rest"
    void setHeadings(const QString& joinedByTab);
    QString heading(int column) const;
    int columnCount() const;
    // Alignment codes: 0 default, 1 left, 2 centred, 3 right.
    void setColumnAlignment(int column, int code);
    int columnAlignment(int column) const;
    // How the column shows its values other than texts, which show as themselves; a column
    // without a format shows a value as its plain text.
    void setColumnFormat(int column, CellFormat format);

    void addRow(const QStringList& cells);
    void addRow(const QString& firstCell) { addRow(QStringList{firstCell}); }
    // Adds many rows at the end in one step: thousands of rows fill at once.
    void addRows(const QList<QStringList>& rows);
    // The same for rows of raw values, shown through the columns' formats.
    void addValueRows(QList<QVariantList> rows);
    // Replaces every row by the rows of these columns of raw values (ListColumn.h), all of one
    // length: a list of tens of thousands of rows fills without a value object per cell.
    void setValueColumns(std::vector<ListColumn> columns);
    void insertRow(int row, const QStringList& cells);
    void removeRow(int row);
    void deleteAllRows();
    // Runs `fill` now when the list is on screen, or else the first time it shows or its rows
    // are read or changed; a fill still waiting is replaced, and dropped by deleteAllRows and
    // setValueColumns. The fill sets the rows as a refill does, or has them read apart
    // (awaitRows).
    void fillWhenNeeded(std::function<void()> fill);
    // The rows, or the rest of them (showRestOf), come once read apart: the list shows the rows it
    // holds meanwhile, and code that reads its rows before then waits for them through `await`,
    // which sets them. Dropped as rows are set or emptied, or a fill is asked for.
    void awaitRows(std::function<void()> await);
    // Whether a fill is waiting: rows changed meanwhile need no refresh of their own.
    bool fillWaiting() const { return bool(fill_); }
    // Changes rows where they stand (RowsRefresh, ListRows.h), shown as after a refill: no row
    // selected, the rows' tags and styles gone.
    void refreshRows(const std::function<void(RowsRefresh&)>& change);
    // Every row of a long list whose rows held now are the first of them, all of one length: the
    // others are added after them, the view keeping the rows it shows and its selection.
    void showRestOf(std::vector<ListColumn> columns);
    int listCount() const;
    QString cell(int row, int column) const;  // the text shown
    QVariant value(int row, int column) const;
    // Every row's values as they stand, to be read apart from the list (ListCells.h).
    ListCells cells() const;
    void setCell(int row, int column, const QString& text);
    QString lastAddedRowCell(int column) const { return cell(listCount() - 1, column); }
    int listIndex() const;             // -1 when no row is selected
    void setListIndex(int row);        // -1 clears the selection
    bool selected(int row) const;
    void setSelected(int row, bool selected);
    void setRowTag(int row, const QVariant& tag);
    QVariant rowTag(int row) const;
    void setRowStyle(int row, bool bold, bool italic);
    bool rowBold(int row) const;
    bool rowItalic(int row) const;
    // Where the row stands in the viewport, across its shown columns.
    QRect rowRect(int row) const;
    // What the list fills the cell with before drawing its content, as the
    // CellBackgroundPaint handler answers; invalid when the cell keeps the list's background.
    QColor cellBackground(int row, int column) const;
protected:
    void resizeEvent(QResizeEvent* event) override;  // the viewport's size
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // End while the rest of a long list is read goes to its real end once the rest comes.
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
private:
    // The rows code reads: a fill waiting done, the rest of a long list awaited.
    void needRows() const;
    int checkedRow(int row) const;  // throws std::out_of_range
    void setColumnCount(int columns);
    // Where End was pressed while the rows were awaited: the last row, once they are in.
    void goToEndIfAwaited();
    void refitColumns();
    void refitSoon();  // once, after the changes the event loop is handling now
    void applyWidths();
    void keepDraggedWidth(int column, int oldWidth, int newWidth);
    ListRows* rows_;
    QList<ColumnSizing> sizings_;
    ColumnNeeds needs_;
    bool applyingWidths_ = false;
    bool refitPending_ = false;
    QList<int> alignments_;
    // Taken when the rows are first needed, by code that reads them too.
    mutable std::function<void()> fill_;       // waiting until the rows are needed
    mutable std::function<void()> awaitRows_;  // while the rows, or the rest of a long list, are read apart
    bool endAwaited_ = false;  // End was the last move while the rest was awaited
};

// The even-row tint of the tinted lists: rows 0, 2, 4 ... get RGB(237,243,254).
// For CellBackgroundPaint handlers; true when it set the background.
bool tintEvenRows(const ControlEvent& event);

// A pair of small arrow buttons raising Up and Down.
class LittleArrows : public QWidget, public EventSource {
    Q_OBJECT
public:
    explicit LittleArrows(QWidget* parent = nullptr);
    void clickUp();
    void clickDown();
protected:
    void resizeEvent(QResizeEvent* event) override;
private:
    QToolButton* up_;
    QToolButton* down_;
};

class GroupBox : public QGroupBox, public EventSource {
    Q_OBJECT
public:
    explicit GroupBox(QWidget* parent = nullptr);
};

class Separator : public QFrame, public EventSource {
    Q_OBJECT
public:
    explicit Separator(QWidget* parent = nullptr);
};

// Draws its backdrop picture, or what its Paint handler draws.
class Canvas : public QWidget, public EventSource {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);
    void setBackdrop(const QPixmap& picture);
    QPixmap backdrop() const { return backdrop_; }
protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
private:
    QPixmap backdrop_;
};

// A tab bar over pages that each cover the whole window, so every child keeps window
// coordinates. value() is the 0-based page in front; Change fires when it changes.
class TabPanel : public QWidget, public EventSource {
    Q_OBJECT
public:
    explicit TabPanel(QWidget* parent = nullptr);
    void setCaptions(const QString& joinedByReturn);
    int value() const;
    void setValue(int page);
    int pageCount() const;
    QWidget* page(int index) const;
    QTabBar* tabBar() const { return bar_; }
    // The panel covers its whole parent; `rect` is where its tabs and frame are drawn.
    void setPanelRect(const QRect& rect);
    QRect panelRect() const { return panelRect_; }
protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
private:
    void arrange();
    void showPage(int index);
    QTabBar* bar_;
    QList<QWidget*> pages_;
    QRect panelRect_;
};

}  // namespace platform

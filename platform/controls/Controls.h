#pragma once
// The controls that control tables create. Each behaves as the system expects of
// its counterpart; event semantics live here, once.
#include "ControlEvent.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

namespace platform {

class ControlWindow;

// Mixin every control carries: where to send its events.
class EventSource {
public:
    void setEventSink(ControlWindow* window, const ControlRow* row) { window_ = window; row_ = row; }
    const ControlRow* row() const { return row_; }
protected:
    // Sends `event` to the handler bound for event.kind in the row; false when none is bound.
    bool raise(ControlEvent event) const;
private:
    ControlWindow* window_ = nullptr;
    const ControlRow* row_ = nullptr;
};

class Label : public QLabel, public EventSource {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    QString text() const { return QLabel::text(); }
    void setText(const QString& text) { QLabel::setText(text); }
protected:
    void mousePressEvent(QMouseEvent* event) override;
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
    void setReadOnlyField(bool readOnly) { setReadOnly(readOnly); }
protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void insertFromTyping(QKeyEvent* event);
private:
    int limit_ = 0;
    QColor back_ = Qt::white;
};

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
    void setBackColor(const QColor& color);
protected:
    void keyPressEvent(QKeyEvent* event) override;
private:
    int limit_ = 0;
};

// Change fires whenever listIndex() changes, by the user or by code, but never
// while deleteAllRows() or addRow() runs. A cleared pop-up has index -1.
class PopupMenu : public QComboBox, public EventSource {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);
    void addRow(const QString& text);
    void deleteAllRows();
    int listCount() const { return count(); }
    QString list(int index) const { return itemText(index); }
    int listIndex() const { return currentIndex(); }
    void setListIndex(int index);
    QString text() const;  // the selected item's text, "" with no selection
    void setItems(const QString& joinedByReturn);  // the table's initial items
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
    void push();  // as if clicked: raises Action when visible and enabled
private:
    bool isDefault_ = false;
    bool isCancel_ = false;
};

class BevelButton : public QToolButton, public EventSource {
    Q_OBJECT
public:
    explicit BevelButton(QWidget* parent = nullptr);
    void setIconPicture(const QString& pictureName);
    void setCaptionPlacement(int placement);
};

// Columns are given as percentages of the list's width; a 0% column is hidden but
// keeps its data. Rows tinted by the CellBackgroundPaint handler.
class Listbox : public QTreeWidget, public EventSource {
    Q_OBJECT
public:
    explicit Listbox(QWidget* parent = nullptr);
    void setColumnWidths(const QString& percentages);  // "10%,0%,45%"
    void setHeadings(const QString& joinedByTab);
    int columnCount() const { return QTreeWidget::columnCount(); }
    bool isColumnHidden(int column) const { return QTreeWidget::isColumnHidden(column); }
    // Alignment codes: 0 default, 1 left, 2 centred, 3 right.
    void setColumnAlignment(int column, int code);
    int columnAlignment(int column) const;

    void addRow(const QStringList& cells);
    void addRow(const QString& firstCell) { addRow(QStringList{firstCell}); }
    void insertRow(int row, const QStringList& cells);
    void removeRow(int row);
    void deleteAllRows();
    int listCount() const { return topLevelItemCount(); }
    QString cell(int row, int column) const;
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
    // What the list would fill the cell with (for tests and the delegate).
    QColor cellBackground(int row, int column) const;
protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
private:
    void applyWidths();
    QList<double> percentages_;
};

// A pair of small arrow buttons raising Up and Down.
class LittleArrows : public QWidget, public EventSource {
    Q_OBJECT
public:
    explicit LittleArrows(QWidget* parent = nullptr);
    void clickUp();
    void clickDown();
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
private:
    QTabBar* bar_;
    QList<QWidget*> pages_;
};

}  // namespace platform

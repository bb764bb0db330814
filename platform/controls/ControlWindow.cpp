/*
 * Turns a static table of control rows into a window of live widgets and passes their events to
 * handlers registered by name. build() creates and sets up the widgets, connects their event sinks
 * and then raises Open; later events come in through raise(), which looks up the handler bound in
 * the control's row. The window keeps pointers to the rows, so the table must outlive it, and a
 * handler must be stored before build() to receive Open. Return and Escape press the default and
 * cancel buttons in front, and two free functions place and show windows.
 */
#include "ControlWindow.h"
#include "TextFit.h"
#include "platform/ErrorGuard.h"
#include "platform/menus/MenuRouter.h"
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

QFont tableFont(const ControlProps& props) {
    QFont font = QApplication::font();
    // Pixel sizes keep the tables' fixed geometry independent of the screen's resolution.
    font.setPixelSize(props.textSize > 0 ? props.textSize : 12);
    font.setBold(props.bold);
    font.setItalic(props.italic);
    font.setUnderline(props.underline);
    return font;
}

Qt::Alignment horizontalAlignment(int textAlign) {
    switch (textAlign) {
    case 1: return Qt::AlignHCenter;
    case 2: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

void fitCaption(QWidget* widget, const QString& caption, int room) {
    widget->setFont(fittedFont(widget->font(), caption, room));
}

// What the style takes from a control's width for its indicator and the gap beside it; the caption
// gets the rest.
int indicatorRoom(const QWidget* widget, QStyle::PixelMetric indicator, QStyle::PixelMetric spacing) {
    return widget->style()->pixelMetric(indicator, nullptr, widget) + widget->style()->pixelMetric(spacing, nullptr, widget);
}

std::runtime_error tableError(const ControlRow& row, const char* what) {
    return std::runtime_error(std::string("control ") + row.name + ": " + what);
}

// The handler name has to be checked too: an unused entry is zero-initialised, and its kind then
// reads as Open, the first enumerator.
bool bindsEvent(const ControlRow& row, EventKind kind) {
    return std::any_of(row.events.begin(), row.events.end(),
                       [kind](const EventBinding& binding) { return binding.handler && binding.kind == kind; });
}

}  // namespace

ControlWindow::ControlWindow(const QString& title, int contentWidth, int contentHeight, QWidget* parent)
    : QMainWindow(parent), content_(new QWidget(this)) {
    setWindowTitle(title);
    QFont font = QApplication::font();
    font.setPixelSize(12);
    content_->setFont(font);
    content_->setFixedSize(contentWidth, contentHeight);
    setCentralWidget(content_);
    // The window follows its layout's size, so it wraps the fixed content exactly and the user
    // cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    applyWindowFlags();
}

ControlWindow::~ControlWindow() { unhook(); }

// The base class deletes the child widgets after this class's own members are gone, so the sinks
// that point here are cleared first. It can run twice, on a deferred delete and again in the
// destructor.
void ControlWindow::unhook() {
    handlers_.clear();
    for (QWidget* control : content_->findChildren<QWidget*>())
        if (auto* source = dynamic_cast<EventSource*>(control)) source->setEventSink(nullptr, nullptr);
    MenuRouter::instance().forget(this);
}

bool ControlWindow::event(QEvent* event) {
    // At this point the object is still whole, derived parts included, so handlers that use those
    // parts are dropped before any destructor runs.
    if (event->type() == QEvent::DeferredDelete) unhook();
    return QMainWindow::event(event);
}

void ControlWindow::setCloseBox(bool present) {
    closeBox_ = present;
    applyWindowFlags();
}

void ControlWindow::setResizable(bool resizable) {
    resizable_ = resizable;
    layout()->setSizeConstraint(resizable ? QLayout::SetMinimumSize : QLayout::SetFixedSize);
    // A fixed window keeps its fixed size as its maximum; lift it.
    if (resizable) setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    applyWindowFlags();
}

void ControlWindow::applyWindowFlags() {
    // CustomizeWindowHint turns off the default title bar buttons, so the window gets only those
    // named here and below.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint;
    if (closeBox_) flags |= Qt::WindowCloseButtonHint;
    if (resizable_) flags |= Qt::WindowMaximizeButtonHint;
    if (flags == windowFlags()) return;
    // New flags hide a shown window.
    const bool shown = isVisible();
    setWindowFlags(flags);
    if (shown) show();
}

// Table order is creation order, focus order and the order in which Open is raised. A parent's row
// must come before its children's, since parentFor() looks among the controls made so far and
// throws if it finds none.
void ControlWindow::build(std::span<const ControlRow> rows) {
    QList<QWidget*> created;
    for (const ControlRow& row : rows) {
        QWidget* widget = createControl(row);
        widget->setObjectName(row.name);
        applyProperties(widget, row);
        controls_.insert(row.name, widget);
        rows_.insert(row.name, &row);
        order_ << row.name;
        created << widget;
        if (widget->focusPolicy() & Qt::TabFocus) {
            // Links each control that takes Tab to the previous such one. The last one is kept in
            // a member, so another build() call would carry on the same chain.
            if (lastFocusable_) QWidget::setTabOrder(lastFocusable_, widget);
            lastFocusable_ = widget;
        }
    }
    // Bound only now, so that what the table sets raises no event.
    for (qsizetype i = 0; i < created.size(); ++i)
        if (auto* source = dynamic_cast<EventSource*>(created[i])) source->setEventSink(this, &rows[i]);
    // All sinks are connected by now, so an Open handler can reach every control of the table, and
    // what it changes can raise events in turn.
    for (qsizetype i = 0; i < created.size(); ++i)
        raise(rows[i], ControlEvent{.kind = EventKind::Open, .control = created[i]});
}

QWidget* ControlWindow::parentFor(const ControlRow& row) const {
    if (!row.parent) return content_;
    QWidget* parent = control(row.parent);
    if (!parent) throw tableError(row, "parent not created before it");
    if (auto* panel = qobject_cast<TabPanel*>(parent)) {
        // A row without a page becomes a child of the panel itself. Pages count from 0, so a panel
        // with 3 pages accepts 0 to 2.
        if (row.page < 0) return panel;
        if (row.page >= panel->pageCount()) throw tableError(row, "no such tab page");
        return panel->page(row.page);
    }
    return parent;
}

QWidget* ControlWindow::createControl(const ControlRow& row) {
    QWidget* parent = parentFor(row);
    switch (row.kind) {
    case ControlKind::Label: return new Label(parent);
    case ControlKind::EditField:
        if (row.props.multiline) return new MultiLineField(parent);
        return new EditField(parent);
    case ControlKind::NumericEdit: return new NumericEdit(parent);
    case ControlKind::PopupMenu: return new PopupMenu(parent);
    case ControlKind::CheckBox: return new CheckBox(parent);
    case ControlKind::RadioButton: return new RadioButton(parent);
    case ControlKind::PushButton: return new PushButton(parent);
    case ControlKind::BevelButton: return new BevelButton(parent);
    case ControlKind::Listbox: return new Listbox(parent);
    case ControlKind::LittleArrows: return new LittleArrows(parent);
    case ControlKind::GroupBox: return new GroupBox(parent);
    case ControlKind::Separator: return new Separator(parent);
    case ControlKind::Canvas: return new Canvas(parent);
    case ControlKind::TabPanel: return new TabPanel(parent);
    }
    // Reached only for a value outside the enumeration. The switch has no default case, which lets
    // a compiler warn when a new kind is not handled.
    throw tableError(row, "unknown kind");
}

void ControlWindow::applyProperties(QWidget* widget, const ControlRow& row) {
    const ControlProps& props = row.props;
    const QString text = row.text ? QString::fromUtf8(row.text) : QString();
    // The table gives positions in the window's content, Qt wants them relative to the parent. In
    // a group box at (20, 100), a control written at (30, 120) is placed at (10, 20).
    const QPoint origin = widget->parentWidget()->mapTo(content_, QPoint(0, 0));
    const QRect rect(row.left - origin.x(), row.top - origin.y(), row.width, row.height);

    widget->setFont(tableFont(props));
    if (props.helpTag) widget->setToolTip(QString::fromUtf8(props.helpTag));

    if (auto* panel = qobject_cast<TabPanel*>(widget)) {
        // Its pages cover the whole parent, so their children keep window coordinates.
        panel->setGeometry(widget->parentWidget()->rect());
        panel->setCaptions(text);
        panel->setPanelRect(rect);
        panel->setValue(props.initialValue);
    } else {
        widget->setGeometry(rect);
    }

    if (auto* label = qobject_cast<Label*>(widget)) {
        // A caption that overlaps a control must not take the clicks meant for it.
        label->setAttribute(Qt::WA_TransparentForMouseEvents, !bindsEvent(row, EventKind::MouseDown));
        label->setWordWrap(props.multiline);
        label->setAlignment(horizontalAlignment(props.textAlign) | (props.multiline ? Qt::AlignTop : Qt::AlignVCenter));
        label->setTableLook(rect, label->font());
        label->setText(text);
    } else if (auto* field = qobject_cast<EditField*>(widget)) {
        field->setText(text);
        field->setAlignment(horizontalAlignment(props.textAlign) | Qt::AlignVCenter);
        field->setLimitText(props.limitText);
        field->setReadOnly(props.readOnly);
        field->setFrame(!props.noBorder);
        if (props.password) field->setEchoMode(QLineEdit::Password);
        // Setting the text leaves the cursor at its end; moved back to 0, a text longer than the
        // field shows its beginning.
        field->setCursorPosition(0);
    } else if (auto* area = qobject_cast<MultiLineField*>(widget)) {
        area->setText(text);
        area->setLimitText(props.limitText);
        area->setReadOnly(props.readOnly);
        if (props.noBorder) area->setFrameShape(QFrame::NoFrame);
    } else if (auto* popup = qobject_cast<PopupMenu*>(widget)) {
        popup->setItems(text);
        // The start index is capped at the last item: 5 with 3 items selects index 2. A value of
        // -1 passes through and selects none.
        if (popup->listCount() > 0) popup->setListIndex(std::min(props.initialValue, popup->listCount() - 1));
    } else if (auto* check = qobject_cast<CheckBox*>(widget)) {
        check->setText(text);
        check->setValue(props.checked);
        // The font is fitted after it and the text are set. In a row 120 wide, an indicator of 16
        // and a gap of 6 leave 98 for the caption.
        fitCaption(check, text, row.width - indicatorRoom(check, QStyle::PM_IndicatorWidth, QStyle::PM_CheckBoxLabelSpacing));
    } else if (auto* radio = qobject_cast<RadioButton*>(widget)) {
        radio->setText(text);
        radio->setValue(props.checked);
        fitCaption(radio, text,
                   row.width - indicatorRoom(radio, QStyle::PM_ExclusiveIndicatorWidth, QStyle::PM_RadioButtonLabelSpacing));
    } else if (auto* button = qobject_cast<PushButton*>(widget)) {
        button->setCaption(text);
        button->setDefaultButton(props.isDefault);
        button->setCancelButton(props.isCancel);
        fitCaption(button, text, row.width - 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button));
    } else if (auto* bevel = qobject_cast<BevelButton*>(widget)) {
        bevel->setText(text);
        // The icon is bounded by the button's current size, so this relies on setGeometry() having
        // run above.
        if (props.icon) bevel->setIconPicture(QString::fromUtf8(props.icon));
        bevel->setCaptionPlacement(props.captionPlacement);
    } else if (auto* list = qobject_cast<Listbox*>(widget)) {
        if (!text.isEmpty()) list->setHeadings(text);
        if (props.columnWidths) list->setColumnWidths(QString::fromUtf8(props.columnWidths));
        list->setHeaderHidden(props.noHeading);
        if (props.multipleSelection) list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    } else if (auto* group = qobject_cast<GroupBox*>(widget)) {
        group->setTitle(text);
        fitCaption(group, text, row.width - 16);
        // A frame lies behind the controls beside it, also those made before it.
        group->lower();
    } else if (auto* separator = qobject_cast<Separator*>(widget)) {
        if (row.height > row.width) separator->setFrameShape(QFrame::VLine);
    } else if (auto* canvas = qobject_cast<Canvas*>(widget)) {
        if (props.icon) canvas->setBackdrop(pictureNamed(QString::fromUtf8(props.icon)));
    }

    // An explicit hide() outlasts the showing of the window, which otherwise brings its children
    // up with it.
    if (props.hidden) widget->hide();
    if (props.disabled) widget->setEnabled(false);
}

// Storing under a name already in use replaces the earlier handler.
void ControlWindow::store(const QString& handlerName, EventHandler handler) {
    handlers_.insert(handlerName, std::move(handler));
}

// The first binding of the event's kind decides; a second one of that kind in the same row is not
// reached. The result is false when nothing is bound, when the bound name has no handler, or when
// guarded() returns without the handler having finished. For a press on a canvas or bevel button,
// false means that Qt's own handling goes on.
bool ControlWindow::raise(const ControlRow& row, const ControlEvent& event) {
    for (const EventBinding& binding : row.events) {
        if (!binding.handler || binding.kind != event.kind) continue;
        auto found = handlers_.constFind(QString::fromUtf8(binding.handler));
        if (found == handlers_.constEnd()) return false;
        // A copy: the handler may register handlers or close the window.
        const EventHandler handler = *found;
        bool answer = false;
        guarded([&] { answer = handler(event); });
        return answer;
    }
    return false;
}

// Null for a name that is not in the table; parentFor() relies on this to report a missing parent.
QWidget* ControlWindow::control(const QString& name) const { return controls_.value(name); }

const ControlRow* ControlWindow::rowOf(const QString& name) const { return rows_.value(name); }

QStringList ControlWindow::controlNames() const { return order_; }

// Halves are cut towards zero, also for a window larger than the screen. A window 801 wide on a
// screen of 1920 gives 559.5, so 559; one 901 wide on a screen of 800 gives -50.5, so -50.
QPoint ControlWindow::centredPosition(QSize screen, QSize window) {
    const double left = screen.width() / 2.0 - window.width() / 2.0;
    const double top = screen.height() / 2.0 - window.height() / 2.0;
    return QPoint(static_cast<int>(std::trunc(left)), static_cast<int>(std::trunc(top)));
}

void ControlWindow::centerOnMainScreen() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Counts the content's size without the frame. move() also sets WA_Moved, which makes
    // showInFront() leave the window here.
    move(screen.topLeft() + centredPosition(screen.size(), content_->size()));
}

// Tab pages may each have a flagged button of their own: the first in table order that is enabled
// and on show wins, and null means none qualifies.
PushButton* ControlWindow::flaggedButtonInFront(bool cancel) const {
    for (const QString& name : order_) {
        auto* button = qobject_cast<PushButton*>(controls_.value(name));
        if (!button || (cancel ? !button->isCancelButton() : !button->isDefaultButton())) continue;
        // Visible to the window: on the tab page in front, not hidden itself.
        if (button->isVisibleTo(content_) && button->isEnabled()) return button;
    }
    return nullptr;
}

PushButton* ControlWindow::defaultButtonInFront() const { return flaggedButtonInFront(false); }

PushButton* ControlWindow::cancelButtonInFront() const { return flaggedButtonInFront(true); }

void ControlWindow::keyPressEvent(QKeyEvent* event) {
    // The Enter key of the number pad carries KeypadModifier, so that one is masked out; with
    // Shift, Ctrl or Alt held, no button is pressed.
    const bool noModifier = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    PushButton* button = nullptr;
    if (noModifier && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        button = defaultButtonInFront();
    else if (noModifier && event->key() == Qt::Key_Escape)
        button = cancelButtonInFront();
    if (button) {
        button->push();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void ControlWindow::closeEvent(QCloseEvent* event) {
    // Requests of the window manager arrive spontaneously; close() from code does not.
    if (!closeBox_ && event->spontaneous()) {
        // Without a close box the user's request, such as a window manager shortcut, leaves the
        // window open, while a handler can still call close().
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void placeOverOpener(QWidget* window) {
    QWidget* opener = QApplication::activeWindow();
    if (!opener || opener == window) return;
    window->winId();  // the native window, to take the transient parent before it is shown
    window->windowHandle()->setTransientParent(opener->windowHandle());
    window->adjustSize();
    // Not shown yet, the window has no frame: count on the opener's.
    const QRect over = opener->frameGeometry();
    // The frame's share is the opener's outer size less its inner size. If the opener is 800 by
    // 600 inside a frame of 802 by 630, a window of 400 by 300 counts as 402 by 330.
    const QSize outer = window->size() + (over.size() - opener->size());
    QPoint topLeft = over.topLeft() + QPoint((over.width() - outer.width()) / 2, (over.height() - outer.height()) / 2);
    if (const QScreen* screen = opener->screen()) {
        const QRect room = screen->availableGeometry();
        // QRect::right() is the last pixel inside, hence the 1 added. std::max keeps the upper
        // bound from falling below the lower, which std::clamp requires; a window wider than the
        // screen then starts at its left edge, and likewise at the top for the height.
        topLeft.setX(std::clamp(topLeft.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width())));
        topLeft.setY(std::clamp(topLeft.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height())));
    }
    window->move(topLeft);
}

// The move() in placeOverOpener() sets WA_Moved as well, so a window placed once and hidden later
// comes back where it was.
void showInFront(QWidget* window) {
    // Windows that placed themselves (centred on the screen, or where they were left) stay there.
    if (!window->isVisible() && !window->testAttribute(Qt::WA_Moved)) placeOverOpener(window);
    window->show();
    window->raise();
    window->activateWindow();
}

// Builds names in the form the tables use: "invoiceSave" and "Action" give "invoiceSave_Action".
QString handlerName(const char* control, const char* event) {
    return QString::fromUtf8(control) + u'_' + QString::fromUtf8(event);
}

}  // namespace platform

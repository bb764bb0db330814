#pragma once
// A top-level window built from a control table, with fixed content size and
// handlers registered by name.
//
// Nothing runs on a window that is going: its handlers and menu registrations are dropped
// when its deletion starts (a deferred delete, as after close() of a WA_DeleteOnClose window,
// before any destructor runs), and at the latest in ~ControlWindow, before Qt's own teardown
// raises focus and activation events. A subclass whose own destructor or members act on
// controls calls unhook() first.
#include "ControlTable.h"
#include "Controls.h"
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <span>
#include <stdexcept>
#include <type_traits>

namespace platform {

class ControlWindow : public QMainWindow {
    Q_OBJECT
public:
    ControlWindow(const QString& title, int contentWidth, int contentHeight, QWidget* parent = nullptr);
    ~ControlWindow() override;

    // Creates the controls in table order, then runs each control's Open handler in table order.
    // May be called more than once (several tables on one window); Open runs per call.
    // The rows must outlive the window (tables are static arrays).
    void build(std::span<const ControlRow> rows);

    // Handlers are looked up at event time, so they may be registered before or after build().
    // A handler takes the event or nothing; one that returns nothing answers false.
    template <class F> void on(const QString& handlerName, F&& handler) {
        using Handler = std::decay_t<F>;
        if constexpr (std::is_invocable_v<Handler&, const ControlEvent&>) {
            if constexpr (std::is_void_v<std::invoke_result_t<Handler&, const ControlEvent&>>)
                store(handlerName, [h = Handler(std::forward<F>(handler))](const ControlEvent& event) mutable {
                    h(event);
                    return false;
                });
            else
                store(handlerName, EventHandler(std::forward<F>(handler)));
        } else if constexpr (std::is_void_v<std::invoke_result_t<Handler&>>) {
            store(handlerName, [h = Handler(std::forward<F>(handler))](const ControlEvent&) mutable {
                h();
                return false;
            });
        } else {
            store(handlerName, [h = Handler(std::forward<F>(handler))](const ControlEvent&) mutable { return bool(h()); });
        }
    }
    bool hasHandler(const QString& handlerName) const { return handlers_.contains(handlerName); }
    QStringList handlerNames() const { return handlers_.keys(); }
    // Runs the handler bound to event.kind in `row`; false when none is bound or registered.
    // A handler that throws is reported there as an unexpected error and answers false.
    bool raise(const ControlRow& row, const ControlEvent& event);
    using QMainWindow::raise;

    QWidget* content() const { return content_; }
    QWidget* control(const QString& name) const;  // nullptr when there is none
    const ControlRow* rowOf(const QString& name) const;
    QStringList controlNames() const;              // in creation order

    template <class T> T* find(const QString& name) const {
        auto* widget = qobject_cast<T*>(control(name));
        if (!widget) throw std::runtime_error(("no control " + name).toStdString());
        return widget;
    }
    Label* label(const QString& name) const { return find<Label>(name); }
    EditField* edit(const QString& name) const { return find<EditField>(name); }
    MultiLineField* textArea(const QString& name) const { return find<MultiLineField>(name); }
    PopupMenu* popup(const QString& name) const { return find<PopupMenu>(name); }
    CheckBox* check(const QString& name) const { return find<CheckBox>(name); }
    RadioButton* radio(const QString& name) const { return find<RadioButton>(name); }
    PushButton* button(const QString& name) const { return find<PushButton>(name); }
    BevelButton* bevel(const QString& name) const { return find<BevelButton>(name); }
    Listbox* list(const QString& name) const { return find<Listbox>(name); }
    LittleArrows* arrows(const QString& name) const { return find<LittleArrows>(name); }
    Canvas* canvas(const QString& name) const { return find<Canvas>(name); }
    TabPanel* tabPanel(const QString& name) const { return find<TabPanel>(name); }

    // Centres on the main screen: Left = W/2 - w/2, Top = H/2 - h/2 in doubles, then whole pixels.
    void centerOnMainScreen();
    static QPoint centredPosition(QSize screen, QSize window);

    // Return presses the visible, enabled default button in front; Escape the cancel button.
    PushButton* defaultButtonInFront() const;
    PushButton* cancelButtonInFront() const;

    // false: the window offers no close box and ignores close requests of the window manager;
    // close() from code still works.
    void setCloseBox(bool present);
    // A resizable window may grow and be maximised; its controls keep their places.
    void setResizable(bool resizable);
    bool hasCloseBox() const { return closeBox_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Drops the handlers, the controls' event sinks and the menu registrations.
    void unhook();

private:
    // Offers the window manager what the window allows: close box, maximise.
    void applyWindowFlags();
    void store(const QString& handlerName, EventHandler handler);
    QWidget* createControl(const ControlRow& row);
    QWidget* parentFor(const ControlRow& row) const;
    void applyProperties(QWidget* widget, const ControlRow& row);
    PushButton* flaggedButtonInFront(bool cancel) const;

    QWidget* content_;
    QHash<QString, QWidget*> controls_;
    QHash<QString, const ControlRow*> rows_;
    QStringList order_;
    QWidget* lastFocusable_ = nullptr;
    QHash<QString, EventHandler> handlers_;
    bool closeBox_ = true;
    bool resizable_ = false;
};

// One instance per window class: returns the open window or creates one.
// Window classes use it as `static Foo* instance() { return SingleWindow<Foo>::get(); }`.
template <class W> class SingleWindow {
public:
    static W* get() {
        if (!instance_) {
            instance_ = new W();
            instance_->setAttribute(Qt::WA_DeleteOnClose);
        }
        return instance_;
    }
    static W* ifOpen() { return instance_; }  // nullptr when none is open
    // Forgets the window as soon as it has closed: its deletion is deferred, and get() in the
    // meantime must make a new window, not hand out the one about to go.
    static void closeIfOpen() {
        if (instance_ && instance_->close()) instance_ = nullptr;
    }
private:
    static inline QPointer<W> instance_;
};

// Show = show, raise, activate; never a refill. A window shown for the first time that has not
// placed itself belongs to the window in front: it stays above it and opens centred over it.
void showInFront(QWidget* window);
// Belongs to the window in front and sits centred over it, kept on that window's screen; with no
// window in front it stays where it is. For a window not shown yet.
void placeOverOpener(QWidget* window);

// The name a control table binds a control's event to: "list_Open".
QString handlerName(const char* control, const char* event);

}  // namespace platform

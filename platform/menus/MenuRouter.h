#pragma once
// One menu model shown on every window's bar. Items are tied to code only by name:
// windows and the application register handlers under item names.
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <span>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QWidget;

namespace platform {

enum class MenuItemKind { Title, Command, Separator, Submenu, Quit, Preferences, About };

struct MenuItemDefinition {
    const char* name;
    const char* parent;    // nullptr for a menu title; else the title or submenu it belongs to
    MenuItemKind kind;
    const char* text;
    const char* shortcut;  // "Cmd+N", "Cmd+Shift R", "" none; Cmd means Ctrl
    bool autoEnable;
};

using MenuHandler = std::function<bool()>;

class MenuRouter : public QObject {
    Q_OBJECT
public:
    static MenuRouter& instance();
    static void reset();  // drops the model and every registration (tests, program end)

    // Builds the model once; a second call replaces it. A key sequence already held by an
    // earlier item is not given to a later one, so every live shortcut has one item.
    void build(std::span<const MenuItemDefinition> items);
    bool isBuilt() const { return !definitions_.isEmpty(); }

    void registerApplicationHandler(const QString& item, MenuHandler handler);
    void registerHandler(QWidget* window, const QString& item, MenuHandler handler);
    // Runs first at every menu update, after every item was disabled.
    void setEnableHandler(QWidget* window, std::function<void()> handler);
    // Drops every registration of `window`: called when its destruction starts, so that
    // nothing runs on a window that is going.
    void forget(QWidget* window);

    // Gives `window` a bar showing the one model.
    QMenuBar* attachTo(QMainWindow* window);

    // The rule: disable all, run the front window's enable handler, then enable every
    // auto-enabled item with a handler in the front window or the application.
    // Runs before a menu opens, when the front window changes and before a shortcut is matched.
    void updateEnabling();
    // Runs the front window's handler for `item`, else the application's; false when none ran.
    // The Quit item's own action quits the application, after the quit question when one is
    // set. A handler that throws is reported as an unexpected error.
    bool choose(const QString& item);

    // Ends the event loop at once: no window is asked, nothing is written.
    void quitApplication();
    void setQuitAction(std::function<void()> quit);  // empty restores the real one (tests)
    // What the Quit item asks first: `question` is handed the quit and runs it once nothing
    // stands in the way, or never, when the user stays. Empty: Quit quits at once.
    using QuitQuestion = std::function<void(std::function<void()> quit)>;
    void setQuitQuestion(QuitQuestion question);

    bool isEnabled(const QString& item) const;
    void setEnabled(const QString& item, bool enabled);  // for enable handlers
    QStringList itemNames() const;                       // in build order
    const MenuItemDefinition* definition(const QString& item) const;
    // The key sequence an item answers, as Qt text ("Ctrl+Shift+R"); empty when it has none.
    QString liveShortcut(const QString& item) const;
    QWidget* frontWindow() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MenuRouter();
    void clearModel();
    void watchWindow(QWidget* window);
    void applyEnabled(const QString& item);
    bool hasHandler(QWidget* window, const QString& item) const;

    QList<MenuItemDefinition> definitions_;
    QHash<QString, QAction*> actions_;                 // the commands, shared by every bar
    // The entries of titles and submenus, one per bar. Enabled through the entry, which outlives
    // its menu's destructor: a menu that goes with the focus in it changes the focus from there.
    QHash<QString, QList<QPointer<QAction>>> menuEntries_;
    QHash<QString, bool> enabled_;
    QHash<QString, MenuHandler> appHandlers_;
    QHash<QWidget*, QHash<QString, MenuHandler>> windowHandlers_;
    QHash<QWidget*, std::function<void()>> enableHandlers_;
    std::function<void()> quit_;
    QuitQuestion quitQuestion_;
};

}  // namespace platform

/*
 * Keeps one list of item definitions and shows it on many menu bars. build makes one action for
 * each command, and attachTo puts those same actions into a window's menus, so enabling one
 * changes it on every bar; titles and submenus have an entry of their own per bar. A triggered
 * action comes back by name through choose, which looks up the handler only then, so handlers may
 * be registered before or after the build. Since clearModel deletes the menus on every bar,
 * windows must be attached after build, and again after another build.
 */
#include "platform/menus/MenuRouter.h"

#include "platform/ErrorGuard.h"
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <utility>

namespace platform {

namespace {

// "Cmd+Shift R" -> "Ctrl+Shift+R": Cmd is Ctrl here, and a blank joins like "+".
QKeySequence keySequenceOf(const char* shortcut) {
    QString text = QString::fromUtf8(shortcut ? shortcut : "");
    if (text.isEmpty()) return {};
    text.replace(QStringLiteral("Cmd"), QStringLiteral("Ctrl"));
    text.replace(QLatin1Char(' '), QLatin1Char('+'));
    return QKeySequence(text, QKeySequence::PortableText);
}

// The kinds that get a QMenu on each bar in attachTo; they have no shared action and nothing to
// choose.
bool isMenu(MenuItemKind kind) { return kind == MenuItemKind::Title || kind == MenuItemKind::Submenu; }

// Quit, Preferences and About count as commands too.
bool isCommand(MenuItemKind kind) { return !isMenu(kind) && kind != MenuItemKind::Separator; }

}  // namespace

MenuRouter::MenuRouter() {
    // The application object must exist before the first call of instance(), and so before reset()
    // too.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this] { updateEnabling(); });
}

MenuRouter& MenuRouter::instance() {
    // Never deleted, so its destructor does not run during static destruction, when the
    // application may be gone.
    static MenuRouter* router = new MenuRouter();
    return *router;
}

void MenuRouter::reset() {
    MenuRouter& router = instance();
    router.clearModel();
    router.appHandlers_.clear();
    router.windowHandlers_.clear();
    router.enableHandlers_.clear();
    router.quit_ = nullptr;
    router.quitQuestion_ = nullptr;
}

// The model is emptied before anything of it is deleted: a menu that holds the focus changes
// the focus as it goes, and the enabling that this runs then finds nothing left to touch.
void MenuRouter::clearModel() {
    const QHash<QString, QList<QPointer<QAction>>> menuEntries = std::exchange(menuEntries_, {});
    const QHash<QString, QAction*> actions = std::exchange(actions_, {});
    enabled_.clear();
    definitions_.clear();
    // Deleting a menu deletes its submenus and their entries with it; the QPointers to those turn
    // null, so none is deleted twice, whatever order the hash gives. The same holds for menus that
    // went with their window.
    for (const QList<QPointer<QAction>>& entries : menuEntries)
        for (const QPointer<QAction>& entry : entries)
            if (entry) delete entry->menu<QMenu*>();
    qDeleteAll(actions);
}

void MenuRouter::build(std::span<const MenuItemDefinition> items) {
    clearModel();
    QSet<QKeySequence> taken;
    for (const MenuItemDefinition& item : items) {
        const QString name = QString::fromUtf8(item.name);
        // Copies the pointers, not the text: the strings behind the definitions must outlive the
        // model.
        definitions_ << item;
        // Every item gets a value here, separators too, since setEnabled takes only names it finds
        // in this map.
        enabled_[name] = isMenu(item.kind);
        if (!isCommand(item.kind)) continue;
        auto* action = new QAction(QString::fromUtf8(item.text), this);
        action->setObjectName(name);
        action->setMenuRole(QAction::NoRole);
        const QKeySequence keys = keySequenceOf(item.shortcut);
        // Qt triggers neither of two enabled actions with the same keys, so the first item in
        // build order keeps them and a later one goes without.
        if (!keys.isEmpty() && !taken.contains(keys)) {
            action->setShortcut(keys);
            taken.insert(keys);
        }
        // Stays disabled until updateEnabling finds a reason to enable it.
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, [this, name] { choose(name); });
        actions_[name] = action;
    }
}

void MenuRouter::watchWindow(QWidget* window) {
    // Must run before the caller adds its entry, which is what marks the window as watched. A
    // window registered again after forget is connected twice, which does no harm: the second
    // removal finds nothing.
    if (windowHandlers_.contains(window) || enableHandlers_.contains(window)) return;
    connect(window, &QObject::destroyed, this, [this, window] { forget(window); });
}

void MenuRouter::forget(QWidget* window) {
    windowHandlers_.remove(window);
    enableHandlers_.remove(window);
}

void MenuRouter::registerApplicationHandler(const QString& item, MenuHandler handler) {
    appHandlers_[item] = std::move(handler);
}

void MenuRouter::registerHandler(QWidget* window, const QString& item, MenuHandler handler) {
    watchWindow(window);
    windowHandlers_[window][item] = std::move(handler);
}

void MenuRouter::setEnableHandler(QWidget* window, std::function<void()> handler) {
    watchWindow(window);
    enableHandlers_[window] = std::move(handler);
}

QMenuBar* MenuRouter::attachTo(QMainWindow* window) {
    QMenuBar* bar = window->menuBar();
    bar->clear();
    QHash<QString, QMenu*> menus;
    for (const MenuItemDefinition& item : definitions_) {
        const QString name = QString::fromUtf8(item.name);
        // A parent is found only if it came earlier in the list. Without one, a menu goes on the
        // bar itself, while a command or separator is left out.
        QMenu* parent = item.parent ? menus.value(QString::fromUtf8(item.parent)) : nullptr;
        if (isMenu(item.kind)) {
            QMenu* menu = parent ? parent->addMenu(QString::fromUtf8(item.text))
                                 : bar->addMenu(QString::fromUtf8(item.text));
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            connect(menu, &QMenu::aboutToShow, this, [this] { updateEnabling(); });
            menus.insert(name, menu);
            menuEntries_[name] << menu->menuAction();
        } else if (parent && item.kind == MenuItemKind::Separator) {
            parent->addSeparator()->setObjectName(name);
        } else if (parent) {
            parent->addAction(actions_.value(name));
        }
    }
    updateEnabling();
    return bar;
}

bool MenuRouter::hasHandler(QWidget* window, const QString& item) const {
    // constFind adds no empty entry for a window that has none, as operator[] would.
    auto handlers = windowHandlers_.constFind(window);
    return handlers != windowHandlers_.cend() && handlers->contains(item);
}

void MenuRouter::updateEnabling() {
    if (definitions_.isEmpty()) return;
    // Null while no window of the application is active; application handlers and Quit can still
    // be enabled then.
    QWidget* front = frontWindow();
    // Titles stay enabled, so that every menu can open and show its items' state.
    for (const MenuItemDefinition& item : definitions_)
        if (item.kind != MenuItemKind::Title) enabled_[QString::fromUtf8(item.name)] = false;
    if (auto handler = enableHandlers_.constFind(front); front && handler != enableHandlers_.cend()) {
        const std::function<void()> enable = *handler;  // it may change the registrations
        guarded(enable);
    }
    // Runs after the enable handler, so that handler can enable further items but cannot keep off
    // an auto-enabled one: if it sets such an item to false and a handler is registered for it,
    // the item ends up true here.
    for (const MenuItemDefinition& item : definitions_) {
        const QString name = QString::fromUtf8(item.name);
        if (item.autoEnable && (item.kind == MenuItemKind::Quit || hasHandler(front, name) ||
                                appHandlers_.contains(name)))
            enabled_[name] = true;
    }
    for (const MenuItemDefinition& item : definitions_) applyEnabled(QString::fromUtf8(item.name));
}

void MenuRouter::applyEnabled(const QString& item) {
    const bool enabled = enabled_.value(item);
    // A command is found among the actions, a title or submenu among the entries; the other lookup
    // comes back empty.
    if (QAction* action = actions_.value(item)) action->setEnabled(enabled);
    for (const QPointer<QAction>& entry : menuEntries_.value(item))
        if (entry) entry->setEnabled(enabled);
}

// True says that something ran, not that it succeeded: the handler's own result is dropped.
bool MenuRouter::choose(const QString& item) {
    const MenuItemDefinition* itemDefinition = definition(item);
    // Quit is settled before any lookup, so a handler registered under its name is not run from
    // here.
    if (itemDefinition && itemDefinition->kind == MenuItemKind::Quit) {
        if (quitQuestion_) {
            const QuitQuestion question = quitQuestion_;  // a copy: it may be replaced meanwhile
            // The quit handed over captures only the router, so the question may keep it and run
            // it after choose has returned.
            guarded([this, &question] { question([this] { quitApplication(); }); });
        } else {
            quitApplication();
        }
        return true;
    }
    QWidget* front = frontWindow();
    if (hasHandler(front, item)) {
        // Copied: the handler may close its window, which drops its registrations.
        const MenuHandler handler = windowHandlers_[front][item];
        guarded([&handler] { handler(); });
        return true;
    }
    if (appHandlers_.contains(item)) {
        // Copied, as the handler may replace its own registration or reset the router while it
        // runs.
        const MenuHandler handler = appHandlers_[item];
        guarded([&handler] { handler(); });
        return true;
    }
    return false;
}

void MenuRouter::quitApplication() {
    if (quit_)
        quit_();
    else
        QCoreApplication::exit(0);
}

void MenuRouter::setQuitAction(std::function<void()> quit) { quit_ = std::move(quit); }

void MenuRouter::setQuitQuestion(QuitQuestion question) { quitQuestion_ = std::move(question); }

bool MenuRouter::isEnabled(const QString& item) const { return enabled_.value(item); }

void MenuRouter::setEnabled(const QString& item, bool enabled) {
    // An unknown name is ignored rather than added. A value set outside an enable handler lasts
    // only until the next updateEnabling.
    if (!enabled_.contains(item)) return;
    enabled_[item] = enabled;
    applyEnabled(item);
}

QStringList MenuRouter::itemNames() const {
    QStringList names;
    for (const MenuItemDefinition& item : definitions_) names << QString::fromUtf8(item.name);
    return names;
}

const MenuItemDefinition* MenuRouter::definition(const QString& item) const {
    // The pointer leads into definitions_ and is good only until the next build or reset.
    for (const MenuItemDefinition& candidate : definitions_)
        if (item == QLatin1String(candidate.name)) return &candidate;
    return nullptr;
}

QString MenuRouter::liveShortcut(const QString& item) const {
    // Read from the action, not the definition: an item whose keys went to an earlier one gives an
    // empty text.
    QAction* action = actions_.value(item);
    return action ? action->shortcut().toString(QKeySequence::PortableText) : QString();
}

QWidget* MenuRouter::frontWindow() const { return QApplication::activeWindow(); }

bool MenuRouter::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends ShortcutOverride before it matches a shortcut, and a disabled action does not
    // match, so the state must be fresh by now. Keys without Ctrl are passed over, which spares an
    // update on plain typing.
    if (event->type() == QEvent::ShortcutOverride &&
        (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier)) {
        updateEnabling();
    } else if (event->type() == QEvent::WindowActivate && watched->isWidgetType() &&
               static_cast<QWidget*>(watched)->isWindow()) {
        updateEnabling();
    }
    // The base class filters nothing out, so the event still reaches its receiver.
    return QObject::eventFilter(watched, event);
}

}  // namespace platform

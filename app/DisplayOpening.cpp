#include "app/DisplayOpening.h"
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace app {

namespace {

// A message said while the display opens, held until it is open or cannot be.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

// Only the GUI thread makes the application, so these serve that one moment alone.
QtMessageHandler handlerBeforeTheDisplay = nullptr;
QList<HeldMessage> heldMessages;

bool fromThePlatform(const HeldMessage& message) {
    return message.category && std::strncmp(message.category, "qt.qpa", 6) == 0;
}

bool isWarning(const HeldMessage& message) { return message.type != QtDebugMsg && message.type != QtInfoMsg; }

// QStandardPaths notes a runtime folder that is missing or open to others as the platform
// starts, which says nothing of the display.
bool isOnTheUsersFolders(const HeldMessage& message) { return message.text.startsWith(u"QStandardPaths:"); }

// Why there is no display: the platform's first warning in its own words; else the fatal message
// that ends the opening; else, where a platform opened with no screen (linuxfb with no
// framebuffer), the first warning on the way, which says why.
QString reasonWithoutADisplay(const QString& fatal) {
    for (const HeldMessage& held : heldMessages)
        if (isWarning(held) && fromThePlatform(held)) return held.text.trimmed();
    if (!fatal.isEmpty()) return fatal.trimmed();
    for (const HeldMessage& held : heldMessages)
        if (isWarning(held) && !isOnTheUsersFolders(held)) return held.text.trimmed();
    return {};
}

[[noreturn]] void endWithoutADisplay(const QString& fatal) {
    const QString reason = reasonWithoutADisplay(fatal);
    const QString said = reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason);
    std::fprintf(stderr, "%s: cannot open a display%s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(said));
    // The half-made application is left as it is: nothing of the program ran yet.
    std::_Exit(1);
}

// Everything said while the display opens is held: it is either the reason there is none, or
// goes out as it would have once there is one.
void whileOpeningTheDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) endWithoutADisplay(text);
    heldMessages.append({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

std::unique_ptr<platform::GuardedApplication> applicationOnTheDisplay(int& argc, char** argv) {
    handlerBeforeTheDisplay = qInstallMessageHandler(whileOpeningTheDisplay);
    auto application = std::make_unique<platform::GuardedApplication>(argc, argv);
    // A platform may open without a screen to show a window on.
    if (!QGuiApplication::primaryScreen()) endWithoutADisplay({});
    qInstallMessageHandler(handlerBeforeTheDisplay);
    // The display is open: what was said on the way goes out as it would have.
    for (const HeldMessage& held : heldMessages) {
        const QMessageLogContext context(held.file, held.line, held.function, held.category);
        handlerBeforeTheDisplay(held.type, context, held.text);
    }
    heldMessages.clear();
    return application;
}

}  // namespace app

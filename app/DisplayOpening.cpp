#include "app/DisplayOpening.h"
#include <QCoreApplication>
#include <QList>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace app {

namespace {

// A message of the platform's own, held until the display is open or cannot be.
struct PlatformMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

// Only the GUI thread makes the application, so these serve that one moment alone.
QtMessageHandler handlerBeforeTheDisplay = nullptr;
QList<PlatformMessage> heldPlatformMessages;

bool fromThePlatform(const QMessageLogContext& context) {
    return context.category && std::strncmp(context.category, "qt.qpa", 6) == 0;
}

// The first of the platform's messages says what went wrong; the later ones follow from it.
[[noreturn]] void endWithoutADisplay() {
    const QString reason = heldPlatformMessages.isEmpty() ? QString() : heldPlatformMessages.first().text.trimmed();
    const QString said = reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason);
    std::fprintf(stderr, "%s: cannot open a display%s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(said));
    // The half-made application is left as it is: nothing of the program ran yet.
    std::_Exit(1);
}

void whileOpeningTheDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) endWithoutADisplay();
    if (!fromThePlatform(context)) {
        handlerBeforeTheDisplay(type, context, text);
        return;
    }
    heldPlatformMessages.append({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

std::unique_ptr<platform::GuardedApplication> applicationOnTheDisplay(int& argc, char** argv) {
    handlerBeforeTheDisplay = qInstallMessageHandler(whileOpeningTheDisplay);
    auto application = std::make_unique<platform::GuardedApplication>(argc, argv);
    qInstallMessageHandler(handlerBeforeTheDisplay);
    // The display is open: what the platform said on the way goes out as it would have.
    for (const PlatformMessage& held : heldPlatformMessages) {
        const QMessageLogContext context(held.file, held.line, held.function, held.category);
        handlerBeforeTheDisplay(held.type, context, held.text);
    }
    heldPlatformMessages.clear();
    return application;
}

}  // namespace app

#include "platform/ErrorGuard.h"

#include "platform/Messages.h"
#include <QTimer>
#include <exception>

namespace platform {

const char* const kUnexpectedErrorText =
    "Unexpected Error. . . Please restart Cobaltquill. If the problem persists, please contact "
    "Marovane and inform them of the error.";

Q_LOGGING_CATEGORY(lcUnexpectedError, "cobaltquill.error")

namespace {

// Only from inside a catch block: the text of the exception being handled.
QString caughtExceptionText() {
    try {
        throw;
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("an exception that is not a standard one");
    }
}

// Only from inside a catch block. Logging and showing must not throw in turn: the caller is
// about to carry on.
void reportUnexpectedError() noexcept {
    try {
        qCCritical(lcUnexpectedError).noquote() << caughtExceptionText();
        MsgBox(QString::fromUtf8(kUnexpectedErrorText));
    } catch (...) {
    }
}

}  // namespace

void guarded(const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        reportUnexpectedError();
    }
}

void defer(std::function<void()> work) {
    QTimer::singleShot(0, QCoreApplication::instance(), [work = std::move(work)] { guarded(work); });
}

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportUnexpectedError();
        return false;
    }
}

}  // namespace platform

#include "platform/ErrorGuard.h"

#include "platform/Messages.h"
#include <QTimer>

namespace platform {

const char* const kUnexpectedErrorText =
    "Unexpected Error. . . Please restart Cobaltquill. If the problem persists, please contact "
    "Marovane and inform them of the error.";

namespace {

// Showing the message must not throw in turn: the caller is about to carry on.
void reportUnexpectedError() noexcept {
    try {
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

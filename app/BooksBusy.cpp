#include "app/BooksBusy.h"
#include "platform/ErrorGuard.h"
#include "platform/Messages.h"
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QWidget>

namespace app {

const char* const kBooksBusy =
    "Another copy of Cobaltquill is saving to the books, so this could not be saved. What you typed is still here: "
    "please try again in a moment.";
const char* const kWaitingForBooks = "Waiting for another copy of Cobaltquill to finish saving...";

namespace {

// A wait shorter than this shows nothing.
constexpr qint64 kShowAfterMs = 500;

QPointer<QWidget>& waitingWindow() {
    static QPointer<QWidget> window;
    return window;
}

QWidget* madeWaitingWindow() {
    auto* window = new QWidget(nullptr, Qt::Dialog);
    window->setObjectName(QStringLiteral("waitingForBooks"));
    window->setWindowTitle(QStringLiteral("Cobaltquill"));
    window->setFixedSize(380, 60);
    auto* text = new QLabel(QString::fromUtf8(kWaitingForBooks), window);
    text->setObjectName(QStringLiteral("waitingText"));
    text->setGeometry(20, 20, 340, 20);
    return window;
}

// The window paints while the save waits; what is typed or clicked meanwhile waits for the save.
void waiting(qint64 waitedMs) {
    static bool takingEvents = false;
    if (waitedMs < kShowAfterMs || takingEvents) return;
    QPointer<QWidget>& window = waitingWindow();
    if (!window) window = madeWaitingWindow();
    if (!window->isVisible()) {
        window->show();
        window->raise();
    }
    takingEvents = true;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    takingEvents = false;
}

void ended() {
    if (QWidget* window = waitingWindow()) window->hide();
}

}  // namespace

void showWhenSavesWait() { db::showWhileWritesWait({waiting, ended}); }

void reportFailedWrite(const db::Connection& connection) {
    platform::MsgBox(QString::fromUtf8(connection.busy() ? kBooksBusy : platform::kUnexpectedErrorText));
}

}  // namespace app

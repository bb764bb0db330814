#include "app/BooksBusy.h"
#include "platform/ErrorGuard.h"
#include "platform/Messages.h"
#include "platform/controls/ControlWindow.h"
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
    // The keyboard stays in the window the save was made in.
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    auto* text = new QLabel(QString::fromUtf8(kWaitingForBooks), window);
    text->setObjectName(QStringLiteral("waitingText"));
    text->setGeometry(20, 20, 340, 20);
    return window;
}

// Over the window the save was made in, the one in front.
void show(QWidget& window) {
    platform::placeOverOpener(&window);
    window.show();
    // The platform tells that a window is on the screen by an event, and no event may be taken
    // inside a save: it is taken as on the screen at once, as Qt takes a window it does not show
    // on the screen, so that it paints now.
    window.setAttribute(Qt::WA_Mapped);
}

// Shown and painted here and now, without taking any event: an event taken inside the save could
// run anything, such as a dialog of its own, before the save ends. It is painted again on every
// call, for a window manager that shows it late.
void waiting(qint64 waitedMs) {
    if (waitedMs < kShowAfterMs) return;
    QPointer<QWidget>& window = waitingWindow();
    if (!window) window = madeWaitingWindow();
    if (!window->isVisible()) show(*window);
    window->repaint();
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

#include "platform/printjob/apart/PrintProgressWindow.h"
#include "platform/Conversions.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace platform {

namespace {

// The event loop is held no longer than this at a time while the work runs.
constexpr int kProgressLookMs = 20;

bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// Where a window of `size` shows beside `parent`: right of it, else left of it, below or above it,
// where the screen has room; else over it, below or above the row of `waitedFor`, which stays in
// sight. The window's frame is taken to be as its parent's.
QPoint besideParent(QSize size, const QWidget* parent, const QWidget* waitedFor) {
    constexpr int kGap = 8;
    const QRect outer = parent->frameGeometry();
    const QRect inner = parent->geometry();
    size += QSize(outer.width() - inner.width(), outer.height() - inner.height());
    const QRect screen = parent->screen()->availableGeometry();
    const int overX = outer.center().x() - size.width() / 2;
    const int rowTop = waitedFor->mapToGlobal(QPoint(0, 0)).y();
    const int rowBottom = rowTop + waitedFor->height();
    const QPoint places[] = {{outer.right() + 1 + kGap, outer.top()},
                             {outer.left() - kGap - size.width(), outer.top()},
                             {outer.left(), outer.bottom() + 1 + kGap},
                             {outer.left(), outer.top() - kGap - size.height()},
                             {overX, rowBottom + kGap},
                             {overX, rowTop - kGap - size.height()}};
    for (const QPoint place : places)
        if (screen.contains(QRect(place, size))) return place;
    return places[4];
}

}  // namespace

QString pageCountText(qsizetype number) { return Format(double(number), QStringLiteral("#,###,###,##0")); }

PrintProgressWindow::PrintProgressWindow(QWidget* parent, const QString& title, std::function<QString()> status)
    : QDialog(parent), status_(std::move(status)), text_(new QLabel(this)) {
    setObjectName(QStringLiteral("printProgress"));
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(320, 90);
    text_->setObjectName(QStringLiteral("printProgressText"));
    text_->setGeometry(20, 16, 280, 20);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("printProgressCancel"));
    cancel->setGeometry(231, 54, 69, 20);
    connect(cancel, &QPushButton::clicked, this, &PrintProgressWindow::reject);
}

void PrintProgressWindow::reject() {
    if (followed_) followed_->cancel();
    emit cancelled();
}

void PrintProgressWindow::showBeside(const QWidget* waitedFor) {
    text_->setText(status_());
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // A tool window: its showing leaves a list the user opened in the dialog open.
    setWindowFlag(Qt::Tool);
    move(besideParent(size(), parentWidget(), waitedFor));
    show();
}

// Until the window shows, what is pressed anywhere goes nowhere.
bool PrintProgressWindow::eventFilter(QObject*, QEvent* event) { return !isVisible() && isInput(event->type()); }

void PrintProgressWindow::follow(const std::shared_ptr<ApartWork>& work, const QWidget* waitedFor) {
    followed_ = work;
    QElapsedTimer clock;
    clock.start();
    QTimer looking;
    connect(&looking, &QTimer::timeout, this, [&] {
        if (work->isDone() || (!isVisible() && clock.elapsed() < kShowAfterMs)) return;
        text_->setText(status_());
        if (waitedFor) move(besideParent(size(), parentWidget(), waitedFor));
        show();
    });
    looking.start(kProgressLookMs);
    // Events are taken one wake-up at a time rather than by an event loop: once the application
    // is asked to quit, every event loop returns at once, and Cancel would go unheard.
    qApp->installEventFilter(this);
    while (!work->isDone()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    qApp->removeEventFilter(this);
    looking.stop();
    hide();
    followed_.reset();
    work->rethrow();
}

}  // namespace platform

#include "platform/printjob/PrintProgressWindow.h"
#include "platform/Conversions.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace platform {

namespace {

// The event loop is held no longer than this at a time while the work runs.
constexpr int kProgressLookMs = 20;
// Work done within this time shows no window, as QProgressDialog's minimum duration.
constexpr qint64 kShowAfterMs = 500;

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
}

void PrintProgressWindow::follow(const std::shared_ptr<ApartWork>& work) {
    followed_ = work;
    QElapsedTimer clock;
    clock.start();
    QTimer looking;
    connect(&looking, &QTimer::timeout, this, [&] {
        if (work->isDone() || (!isVisible() && clock.elapsed() < kShowAfterMs)) return;
        text_->setText(status_());
        show();
    });
    looking.start(kProgressLookMs);
    // Events are taken one wake-up at a time rather than by an event loop: once the application
    // is asked to quit, every event loop returns at once, and Cancel would go unheard. Until the
    // window shows, the user's input waits for it, as it would for a modal window.
    while (!work->isDone())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents |
                                        (isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents));
    looking.stop();
    hide();
    followed_.reset();
    work->rethrow();
}

}  // namespace platform

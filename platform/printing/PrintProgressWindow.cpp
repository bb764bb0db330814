/*
 * Runs work on a second thread while the calling thread waits in a local event loop, so painting,
 * the refresh timer and the Cancel button keep working. Cancelling only sets the flag in the
 * shared PrintProgress: the work has to look at it and end by itself, and its end stops the loop.
 * The text is pulled by the timer through the status function, so the working thread never touches
 * a widget here.
 */
#include "platform/printing/PrintProgressWindow.h"
#include "platform/Conversions.h"
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <exception>
#include <memory>

namespace platform {

namespace {

// Work done within this time shows no window; the event loop is held no longer than this.
constexpr int kQuickWorkMs = 20;
constexpr int kRefreshMs = 50;

}  // namespace

QString pageCountText(qsizetype number) { return Format(double(number), QStringLiteral("#,###,###,##0")); }

PrintProgressWindow::PrintProgressWindow(QWidget* parent, PrintProgress& progress, std::function<QString()> status)
    : QDialog(parent), progress_(progress), status_(std::move(status)), text_(new QLabel(this)) {
    setObjectName(QStringLiteral("printProgress"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(320, 90);
    text_->setObjectName(QStringLiteral("printProgressText"));
    text_->setGeometry(20, 16, 280, 20);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("printProgressCancel"));
    cancel->setGeometry(231, 54, 69, 20);
    connect(cancel, &QPushButton::clicked, this, &PrintProgressWindow::reject);
    refreshing_.setInterval(kRefreshMs);
    connect(&refreshing_, &QTimer::timeout, this, &PrintProgressWindow::refresh);
}

// The base class's reject is not called, as it would hide the dialog while the work still runs.
void PrintProgressWindow::reject() { progress_.cancel(); }

void PrintProgressWindow::refresh() { text_->setText(status_()); }

void PrintProgressWindow::runApart(const std::function<void()>& work, bool showAtOnce) {
    std::exception_ptr thrown;
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            work();
        } catch (...) {
            thrown = std::current_exception();
        }
    }));
    thread->start();
    const auto showNow = [this] {
        refresh();
        refreshing_.start();
        show();
    };
    if (showAtOnce) showNow();
    if (showAtOnce || !thread->wait(QDeadlineTimer(kQuickWorkMs))) {
        QEventLoop loop;
        // Connected before isFinished is asked: a thread that ends after this line posts a quit
        // that exec still receives, and one that ended earlier is caught by the test, so the loop
        // cannot wait for a signal already gone.
        connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
        if (!thread->isFinished()) {
            if (!isVisible()) showNow();
            loop.exec();
        }
        // The finished signal comes from the thread itself while it winds down; only after this
        // wait may `thrown` be read and the thread object destroyed.
        thread->wait();
    }
    refreshing_.stop();
    hide();
    if (thrown) std::rethrow_exception(thrown);
}

}  // namespace platform

#pragma once
// The window that shows how long work apart stands ("Printing page 12 of 1,613") with Cancel.
// Following work, it takes the other windows' input while it shows, as the print dialog before it
// did, but lets them paint; before it shows, what is pressed goes nowhere, as for a window held by
// a modal one, rather than waiting to reach a window that will have changed by then.
#include "platform/printjob/apart/ApartWork.h"
#include <QDialog>
#include <functional>

class QLabel;

namespace platform {

// A page number as the progress window shows it: "1,613".
QString pageCountText(qsizetype number);

class PrintProgressWindow : public QDialog {
    Q_OBJECT
public:
    // `title` names the window; `status` answers the text shown, read again while it shows.
    PrintProgressWindow(QWidget* parent, const QString& title, std::function<QString()> status);

    // Returns once `work` has ended, taking the events meanwhile, and looking at the work every
    // 20 ms, even once the application is asked to quit. The window shows only when the work
    // lasts longer than half a second; Cancel cancels it. What the work threw is thrown here.
    // With `waitedFor`, it shows beside its parent, clear of the row of `waitedFor` in it.
    void follow(const std::shared_ptr<ApartWork>& work, const QWidget* waitedFor = nullptr);

    // Shows the status at once beside its parent, which keeps the keyboard and any list open in it,
    // clear of the row of `waitedFor` in it; for work the caller follows itself.
    void showBeside(const QWidget* waitedFor);

    // Work that lasts longer than this shows the window.
    static constexpr qint64 kShowAfterMs = 500;

signals:
    // Cancel, Escape, or the window closed.
    void cancelled();

protected:
    // Escape and closing the window cancel; the window goes when the work has stopped.
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<QString()> status_;
    QLabel* text_;
    std::shared_ptr<ApartWork> followed_;
};

}  // namespace platform

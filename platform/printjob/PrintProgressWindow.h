#pragma once
// The window that shows how long work apart stands ("Printing page 12 of 1,613") with Cancel.
// It holds the other windows' input while it shows, as the print dialog before it did, but lets
// them paint.
#include "platform/printjob/ApartWork.h"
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
    void follow(const std::shared_ptr<ApartWork>& work);

protected:
    // Escape and closing the window cancel; the window goes when the work has stopped.
    void reject() override;

private:
    std::function<QString()> status_;
    QLabel* text_;
    std::shared_ptr<ApartWork> followed_;
};

}  // namespace platform

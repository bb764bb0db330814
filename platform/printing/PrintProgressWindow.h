#pragma once
// The window a long printout shows while it lays out or prints its pages: where it stands
// ("Printing page 12 of 1,613") and Cancel. It holds the other windows' input while it shows,
// as the print dialog before it did, but lets them paint.
#include "platform/printing/Printout.h"
#include <QDialog>
#include <QTimer>
#include <functional>

class QLabel;

namespace platform {

// A page number as the progress window shows it: "1,613".
QString pageCountText(qsizetype number);

class PrintProgressWindow : public QDialog {
    Q_OBJECT
public:
    // `status` answers the text shown, read again while the window shows.
    PrintProgressWindow(QWidget* parent, PrintProgress& progress, std::function<QString()> status);

    // Runs `work` on a thread of its own and returns when it has ended, the event loop running
    // meanwhile; the window shows at once when `showAtOnce`, or when the work is not done
    // almost at once. What `work` throws is thrown here.
    void runApart(const std::function<void()>& work, bool showAtOnce);

protected:
    // Escape and closing the window cancel; the window goes when the work has stopped.
    void reject() override;

private:
    void refresh();

    PrintProgress& progress_;
    std::function<QString()> status_;
    QLabel* text_;
    QTimer refreshing_;
};

}  // namespace platform

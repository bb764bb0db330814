#pragma once
// The printers asked for while the print dialog shows, apart from the window thread, the dialog
// taking its input meanwhile: where the server is slow, a window beside the dialog says that it
// waits for the server, with Cancel; where the server is silent longer than the patience handed in
// bears, or at Cancel, the question gives up, yet goes on, and asks again where it failed, so that
// the printers still come once the server answers. Its end (the dialog's) stops what it asks.
#include "platform/printjob/server/PrinterList.h"
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>

namespace platform {

class PrintProgressWindow;
class ServerPatience;
class ServerSilence;

class PrinterQuestion : public QObject {
    Q_OBJECT
public:
    // For `dialog`, whose printout `title` names the waiting window, which leaves the row of
    // `waitedFor` (the list of printers) in sight; a child of the dialog's.
    PrinterQuestion(QWidget* dialog, const QWidget* waitedFor, const QString& title, const ServerPatience& patience);
    // Stops asking: what the server says later goes nowhere.
    ~PrinterQuestion() override;

    void ask();
    // Once answered: the printers.
    const PrinterList& printers() const { return *printers_; }

signals:
    // The server described its printers; none where it cannot be reached at all.
    void answered();
    // The server gave no answer for too long, or the user stopped waiting for it.
    void gaveUp();

private:
    void look();
    void giveUp();

    std::shared_ptr<ApartWork> work_;
    std::shared_ptr<PrinterList> printers_;
    std::shared_ptr<ServerAnswer> answer_;
    const ServerPatience& patience_;
    std::unique_ptr<ServerSilence> silence_;
    PrintProgressWindow* waiting_;
    const QWidget* waitedFor_;
    QTimer looking_;
    QElapsedTimer sinceAsked_;
    bool gaveUp_ = false;
};

}  // namespace platform

#pragma once
// The window thread never talks to the print server: libcups waits for a stopped or silent server
// without end. Each question to it is asked on the thread of the server's questions, over a
// connection of the program's own, while the window takes its events; after a moment a window
// says that the printout waits for the server, with Cancel, and a server that has given no answer
// for kPrintServerWaitMs is given up.
#include "platform/printjob/server/PrinterList.h"
#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace platform {

// How long the program waits for an answer of the print server before it goes on without it.
inline constexpr int kPrintServerWaitMs = 5000;

// What the user is told where the server does not answer: as the print dialog opens, and at its
// Print for a printer.
QString printServerSilentAtOpening();
QString printServerSilentAtPrint();

// How long a silence of the server is borne before the program goes on without it.
class ServerPatience {
public:
    virtual ~ServerPatience() = default;
    // Whether a silence that has lasted `silentMs` since the server's last answer is borne no longer.
    virtual bool outlasted(qint64 silentMs) const = 0;
};

// kPrintServerWaitMs by the clock: the program's own.
const ServerPatience& clockPatience();

// Whether a question's server has been silent too long for `patience`: each answer it gives (a
// step the question begins) starts the wait anew, so that a slow server that answers is waited for.
class ServerSilence {
public:
    ServerSilence(const ApartWork& work, const ServerPatience& patience);
    bool tooLong();

private:
    const ApartWork& work_;
    const ServerPatience& patience_;
    int answers_;
    QElapsedTimer sinceAnswer_;
};

// Asks `question` apart, the events taken meanwhile; after a moment a window named `title` says
// "Waiting for the print server", with Cancel, beside `parent` and clear of the row of `waitedFor`
// where one is named. Silent where the server stayed silent longer than `patience` bears, or the
// user stopped waiting.
ServerAnswer askPrintServer(QWidget* parent, const QString& title, std::function<ServerAnswer(ApartWork&)> question,
                            const ServerPatience& patience = clockPatience(), const QWidget* waitedFor = nullptr);

// The printers, asked so; none where no server can be reached, and nothing where it is silent.
std::optional<PrinterList> printersAsked(QWidget* parent, const QString& title);

}  // namespace platform

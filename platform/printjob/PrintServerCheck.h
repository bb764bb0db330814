#pragma once
// Qt asks the print server for its printers on the window thread, through libcups, which waits
// for a stopped or unreachable server without end: building a QPrinter, the print dialog, its
// Print, its choice of another printer and Properties, and the page setup. So the program asks
// the server first, off the window thread, on a connection of its own, and where no answer comes
// keeps libcups on the window thread from the server: Qt then finds no printer at once and offers
// a PDF file alone.
#include <QString>
#include <memory>

class QPrinter;
class QWidget;

namespace platform {

class OwnConnectionsOnly;

// How long the program waits for the print server before it goes on without it.
inline constexpr int kPrintServerWaitMs = 5000;

// What the print dialog says when the server does not answer at Print for a printer, at the
// choice of another printer, and at Properties.
QString printServerSilentAtPrint();
QString printServerSilentAtChoice();
QString printServerSilentAtProperties();

// Asks the print server a question off the window thread, the events taken meanwhile; after a
// moment a window named `title` says "Waiting for the print server", with Cancel. True where no
// answer came within kPrintServerWaitMs, or the user stopped waiting; false where the server
// answered, or could not be reached at all (where Qt's own look-ups fail at once too).
bool printServerSilent(QWidget* parent, const QString& title);

// A printer for the printout `documentName`, made once the print server was asked. Where it did
// not answer, the user is told that only a PDF file is offered, and while this lives libcups on
// the window thread reaches no server, so that Qt never waits on it.
class CheckedPrinter {
public:
    CheckedPrinter(const QString& documentName, QWidget* parent);
    ~CheckedPrinter();
    CheckedPrinter(const CheckedPrinter&) = delete;
    CheckedPrinter& operator=(const CheckedPrinter&) = delete;

    QPrinter& printer() { return *printer_; }

private:
    // Made before the printer and gone after it.
    std::unique_ptr<OwnConnectionsOnly> serverKeptAway_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace platform

#pragma once
// Qt's print dialog reaches the print server on the window thread, through libcups, which waits
// for a silent server without end: at Print for a printer, when another printer is chosen (Qt
// builds its device) and at Properties. Before each, the server is asked apart; Qt goes on only
// where it answers, and the user is told where it does not. A PDF file needs no server.
#include <QStringList>
#include <functional>

class QDialog;
class QLineEdit;

namespace platform {

// How the dialog tells the user why it refuses a choice: the program's message box.
using PrintDialogTell = std::function<void(const QString&)>;

// Whether Print may go on to Qt for what is chosen: a file (its field `file` enabled), or a
// printer whose server answers; where it does not, the user is told so.
bool serverTakesPrinter(QDialog& dialog, const QLineEdit* file, const PrintDialogTell& tell);

// Has the choice of another printer and Properties ask the server apart before Qt's own slots;
// a printer refused leaves the list showing what it showed. Returns what of Qt's dialog was not
// found, whose choice is then left as Qt makes it.
QStringList askServerBeforeQtsChoices(QDialog& dialog, const QLineEdit* file, const PrintDialogTell& tell);

}  // namespace platform

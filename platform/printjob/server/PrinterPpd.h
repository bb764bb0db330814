#pragma once
// What a printer's PPD says of it, by its own names: its papers ("16K", "Com 10") with what it
// cannot print on, and its own options ("Paper Source": "Tray 1", "Tray 2", "Manual Feed"), each
// with its default. Read on the thread of the print server's questions.
#include "platform/printjob/server/PrinterList.h"
#include <QByteArray>

namespace platform {

// Takes what `ppd`, the printer's PPD as the server sent it, says into `printer`: its papers in
// place of those the server listed, and its options before the server's own; the paper and
// two-sided printing are chosen in the dialog itself, and what the printer has installed is no
// choice of a job's. False where it cannot be read, and `printer` is left as it was.
bool describeFromPpd(const QByteArray& ppd, PrinterDescription& printer);

}  // namespace platform

#pragma once
// How the printouts drawn on a page canvas are printed: their pages counted apart from the GUI
// thread, then the print dialog offering that count, then each page chosen drawn and printed
// apart from the GUI thread, with progress and Cancel.
#include "platform/printjob/PrintRun.h"
#include "platform/printjob/pages/DrawnInOneGo.h"
#include "platform/printjob/pages/PagedPrintout.h"

namespace platform {

// Prints on the paper of the locale (unless the dialog chooses another), with `documentName`
// as the printout's name, which the dialog proposes for a PDF file. Returns when done, the
// event loop running meanwhile; see print() in PrintRun.h.
PrintResult printPages(const QString& documentName, const PagedPrintout& printout, QWidget* parent = nullptr);
// `page`: as DrawnInOneGo takes it.
PrintResult printPages(const QString& documentName, const DrawPages& draw, QSizeF page = {},
                       QWidget* parent = nullptr);

}  // namespace platform

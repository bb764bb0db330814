#pragma once
// How the printouts drawn on a page canvas are printed: laid out once, apart from the GUI
// thread, into recorded pages; then the print dialog, offering their count; then the pages
// chosen, replayed on the printer apart from the GUI thread, with progress and Cancel.
#include "platform/printing/PageCanvas.h"
#include "platform/printing/Printout.h"
#include <functional>

namespace platform {

// Draws every page of a printout. It runs on a thread of its own, so it reads only what was
// prepared for it beforehand, never a window or a control.
using DrawPages = std::function<void(PageCanvas&)>;

// Prints on the paper of the locale (unless the dialog chooses another), with `documentName`
// as the printout's name, which the dialog proposes for a PDF file. Returns when done, the
// event loop running meanwhile; see print() in Printout.h.
PrintResult printPages(const QString& documentName, const DrawPages& draw, QWidget* parent = nullptr);

}  // namespace platform

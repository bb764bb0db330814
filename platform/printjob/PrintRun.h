#pragma once
// The run of a printout: the print dialog, then the pages chosen painted on the print worker.
#include "platform/Messages.h"
#include "platform/PrintSettings.h"
#include "platform/printjob/runs/Printout.h"

class QWidget;

namespace platform {

enum class PrintResult { Printed, Cancelled, Failed };

// The print dialog (platform::messages()) filling `settings` in, then the pages chosen, painted
// on a PDF writer: into the file chosen, replaced only when whole, or into a file handed to the
// printer's queue only when whole. The range asked for applies to the pages of the paper chosen;
// one with none of them says how many there are and prints nothing, as do pages chosen that leave
// none at all ("1,3" with the even pages) and a paper too small for the printout's text to keep
// the floor, each saying why. A printout that is cancelled
// or cannot be written leaves no file and no job, and one that cannot be written says so once.
// Returns when done; meanwhile the event loop runs.
PrintResult print(PrintSettings& settings, Printout& printout, QWidget* parent);
// The same, with the print dialog `show` shows.
PrintResult print(PrintSettings& settings, Printout& printout, QWidget* parent, const PrintDialogShow& show);

}  // namespace platform

#pragma once
// A printout whose pages are counted before the print dialog shows, so that the dialog offers
// them and only the pages chosen are printed, in the order chosen. The pages are painted one at
// a time on the print worker while a progress window with Cancel may show and the windows keep
// answering.
#include "platform/PrintSettings.h"
#include "platform/printjob/pages/Sheet.h"
#include <QString>
#include <functional>

class QWidget;

namespace platform {

// How a printout met the paper chosen.
enum class Fitting { Fitted, Cancelled, PaperTooSmall };

class Printout {
public:
    virtual ~Printout() = default;
    virtual int pageCount() const = 0;
    // On the GUI thread, once the dialog has chosen: a printout counted for other paper lays
    // itself out again for the paper chosen, which may be too small for its text to keep the
    // floor (kSmallestPrintedSize); the laying out may be cancelled.
    virtual Fitting fitTo(const PrintSettings& settings, QWidget* parent) = 0;
    // On the print worker, once the sheet's painter has begun: what draws page n (from 0) on it.
    // It reads nothing a window shows.
    virtual std::function<void(int page)> drawerOn(const Sheet& sheet) const = 0;
    // Says once that the printout could not be written to `file` (empty for a printer), and
    // why when `reason` says it (the print server's words, a full disk).
    virtual void tellFailure(const QString& file, const QString& reason) const;
};

}  // namespace platform

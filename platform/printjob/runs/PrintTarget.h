#pragma once
// Where a printout's PDF goes: the file the print dialog chose, replaced only when whole, or a
// file of its own handed to the printer's queue only when whole, so that Cancel or a failure
// leaves no file and no job.
#include "platform/printjob/apart/ApartWork.h"
#include "platform/PrintSettings.h"
#include <QIODevice>
#include <QString>
#include <memory>

namespace platform {

// How the PDF reached its place.
struct Delivery {
    enum class Outcome { Delivered, Cancelled, Failed } outcome;
    QString reason;  // Failed: why, when the user is told; empty when no more is known
};

class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    // False: the file cannot be written; writeFailure() says why.
    virtual bool isReady() const = 0;
    // Where the PDF writer writes, from one thread at a time.
    virtual QIODevice& device() = 0;
    // On the print worker, before the first page: what may take a while.
    virtual void prepare() {}
    // Once every page is written, on the print worker: the file in place, or the job queued,
    // which stops once `work` is cancelled.
    virtual Delivery deliver(ApartWork& work) = 0;
    // True once a write of the pages failed; nothing written after it reaches the file.
    virtual bool writeFailed() const = 0;
    // Why the file cannot be written or writing the pages failed, when the user is told; empty
    // when no more is known.
    virtual QString writeFailure() const { return {}; }
};

// On the GUI thread, for the printer or file the dialog chose.
std::unique_ptr<PrintTarget> printTargetFor(const PrintSettings& settings);

}  // namespace platform

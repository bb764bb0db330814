/*
 * Puts two destinations of a printed PDF behind one interface: a staged file, or a temporary file
 * handed to a printer's queue. Bytes are written to device() first, and deliver() then commits or
 * queues them. The printer's output format decides between the two.
 */
#include "platform/printing/PrintTarget.h"
#include "platform/printing/PrinterQueue.h"
#include "platform/printing/StagedPdf.h"
#include <QPrinter>
#include <QTemporaryFile>

namespace platform {

namespace {

class PdfFile : public PrintTarget {
public:
    explicit PdfFile(const QString& target) : staged_(target) {}
    bool isReady() const override { return staged_.isReady(); }
    QIODevice& device() override { return staged_.device(); }
    void prepare() override { staged_.clearLeftovers(); }
    bool deliver() override { return staged_.commit(); }

private:
    StagedPdf staged_;
};

class QueuedJob : public PrintTarget {
public:
    // The job's options are copied from the printer here, so later changes to the printer do not
    // reach this job.
    explicit QueuedJob(const QPrinter& printer) : job_(queueJobFor(printer)) { file_.open(); }
    bool isReady() const override { return file_.isOpen(); }
    QIODevice& device() override { return file_; }
    // Flushed first, because the queue is given only the file's name and would miss bytes still in
    // the buffer.
    bool deliver() override { return file_.flush() && queueFile(job_, file_.fileName()); }

private:
    QueueJob job_;
    QTemporaryFile file_;  // removed with the target, queued or not
};

}  // namespace

std::unique_ptr<PrintTarget> printTargetFor(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) return std::make_unique<PdfFile>(printer.outputFileName());
    return std::make_unique<QueuedJob>(printer);
}

}  // namespace platform

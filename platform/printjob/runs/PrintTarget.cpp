/*
 * Supplies the two ends a printout's PDF can have, chosen by printTargetFor() from the settings.
 * Both take the pages through device() and settle the outcome in deliver(): the file target
 * commits its staged PDF, while the queue target reads its spool back and hands it to the print
 * server. The page loop can ask either one whether a write has failed.
 */
#include "platform/printjob/runs/PrintTarget.h"
#include "platform/printjob/pdf/QueueSpool.h"
#include "platform/printjob/pdf/StagedPdf.h"
#include "platform/printjob/server/QueueHandOver.h"
#include <QFile>

namespace platform {

namespace {

class PdfFile : public PrintTarget {
public:
    explicit PdfFile(const QString& target) : staged_(target) {}
    bool isReady() const override { return staged_.isReady(); }
    QIODevice& device() override { return staged_.device(); }
    void prepare() override { staged_.clearLeftovers(); }
    Delivery deliver(ApartWork&) override {
        // Cancel is not looked at here: from this call on the outcome is Delivered or Failed.
        if (staged_.commit()) return {Delivery::Outcome::Delivered, {}};
        return {Delivery::Outcome::Failed, staged_.failure()};
    }
    bool writeFailed() const override { return staged_.writeFailed(); }
    QString writeFailure() const override { return staged_.failure(); }

private:
    StagedPdf staged_;
};

class QueuedJob : public PrintTarget {
public:
    // The job is built from the settings at construction, so deliver(), on the worker, needs no
    // settings.
    explicit QueuedJob(const PrintSettings& settings) : job_(queueJobFor(settings)) {}
    bool isReady() const override { return spool_.isOpen(); }
    QIODevice& device() override { return spool_.device(); }
    Delivery deliver(ApartWork& work) override {
        QFile document;
        if (!spool_.openToRead(document)) return {Delivery::Outcome::Failed, spool_.writeFailure()};
        // The step after the last page: the window says the printout is on its way to the queue.
        if (!work.beginStep(work.step() + 1)) return {Delivery::Outcome::Cancelled, {}};
        // Reached only if the step could begin, so a Cancel seen there hands nothing over. A
        // Cancel during the hand-over comes back as its own outcome, without a reason, and is not
        // reported as a failure.
        const HandOver handOver = queueDocument(job_, document, work);
        switch (handOver.outcome) {
        case HandOver::Outcome::Queued: break;
        case HandOver::Outcome::Cancelled: return {Delivery::Outcome::Cancelled, {}};
        case HandOver::Outcome::Failed: return {Delivery::Outcome::Failed, handOver.reason};
        }
        return {Delivery::Outcome::Delivered, {}};
    }
    bool writeFailed() const override { return spool_.writeFailed(); }
    QString writeFailure() const override { return spool_.writeFailure(); }

private:
    QueueJob job_;
    QueueSpool spool_;
};

}  // namespace

std::unique_ptr<PrintTarget> printTargetFor(const PrintSettings& settings) {
    if (settings.toFile()) return std::make_unique<PdfFile>(settings.outputFile);
    return std::make_unique<QueuedJob>(settings);
}

}  // namespace platform

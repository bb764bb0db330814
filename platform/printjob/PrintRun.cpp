#include "platform/FreedMemory.h"
#include "platform/Messages.h"
#include "platform/printjob/PageChoice.h"
#include "platform/printjob/PageLoop.h"
#include "platform/printjob/PaperPlacement.h"
#include "platform/printjob/PrintDialog.h"
#include "platform/printjob/PrintProgressWindow.h"
#include "platform/printjob/PrintRun.h"
#include "platform/printjob/PrintTarget.h"
#include "platform/printjob/PrintWorker.h"
#include <QDir>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>

namespace platform {

namespace {

// The writer set up as the dialog set the printer up, its origin at the paper's corner.
void setUpAsPrinter(QPdfWriter& writer, const QPrinter& printer) {
    QPageLayout layout = printer.pageLayout();
    layout.setMode(QPageLayout::FullPageMode);
    writer.setPageLayout(layout);
    writer.setResolution(printer.resolution());
    writer.setPdfVersion(printer.pdfVersion());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
}

// "The printout has 1,613 pages."
QString printoutLengthText(int count) {
    return count == 1 ? QStringLiteral("The printout has 1 page.")
                      : QStringLiteral("The printout has %1 pages.").arg(pageCountText(count));
}

// How the work apart ended.
struct Ending {
    Painted painted = Painted::Failed;
    QString reason;
};

}  // namespace

PrintResult print(QPrinter& printer, Printout& printout, QWidget* parent) {
    const int offered = printout.pageCount();
    if (!messages().printDialog(printer, parent, offered, showPrintDialog)) return PrintResult::Cancelled;
    const QueueChoices queue = takeQueueChoices(printer, offered > 0);
    switch (printout.fitTo(printer, parent)) {
    case Fitting::Fitted: break;
    case Fitting::Cancelled: return PrintResult::Cancelled;
    case Fitting::PaperTooSmall:
        MsgBox(QStringLiteral("The paper chosen is too small for this printout."));
        return PrintResult::Failed;
    }
    const QList<int> pages = chosenPages(printer, printout.pageCount(), queue);
    if (pages.isEmpty()) {
        // The pages asked for leave none at all, or none among those of the paper chosen.
        MsgBox(choiceLeavesNoPage(printer, queue) ? QStringLiteral("The pages chosen leave no page to print.")
                                                  : printoutLengthText(printout.pageCount()));
        return PrintResult::Failed;
    }
    const QString file = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    const std::unique_ptr<PrintTarget> target = printTargetFor(printer);
    if (!target->isReady()) {
        printout.tellFailure(file, target->writeFailure());
        return PrintResult::Failed;
    }
    // Told through the heap, which the worker's hand-over publishes, not through this frame.
    const auto ending = std::make_shared<Ending>();
    {
        QPdfWriter writer(&target->device());
        setUpAsPrinter(writer, printer);
        const QMarginsF unprintable = unprintableMargins(printer);
        const std::shared_ptr<ApartWork> work = runApart([&](ApartWork& apart) {
            target->prepare();
            ending->painted = paintChosenPages(writer, unprintable, pages, printout, *target, apart);
            if (ending->painted == Painted::Failed) ending->reason = target->writeFailure();
            if (ending->painted == Painted::Whole) {
                const Delivery delivery = target->deliver(apart);
                if (delivery.outcome == Delivery::Outcome::Cancelled) ending->painted = Painted::Cancelled;
                if (delivery.outcome == Delivery::Outcome::Failed) ending->painted = Painted::Failed;
                ending->reason = delivery.reason;
            }
            // What the printout took comes back to the system rather than staying with the C library.
            returnFreedMemory();
        });
        const QString title = printer.docName().isEmpty() ? QStringLiteral("Printing") : printer.docName();
        PrintProgressWindow window(parent, title, [&] {
            // Past the last page, the printout is on its way to the printer's queue.
            if (work->step() > pages.size()) return QStringLiteral("Waiting for the print queue");
            return QStringLiteral("Printing page %1 of %2")
                .arg(pageCountText(std::max(work->step(), 1)), pageCountText(pages.size()));
        });
        window.follow(work);
    }
    if (ending->painted == Painted::Cancelled) return PrintResult::Cancelled;
    if (ending->painted == Painted::Failed) {
        printout.tellFailure(file, ending->reason);
        return PrintResult::Failed;
    }
    return PrintResult::Printed;
}

}  // namespace platform

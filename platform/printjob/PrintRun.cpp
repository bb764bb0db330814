#include "platform/FreedMemory.h"
#include "platform/Messages.h"
#include "platform/printjob/PrintRun.h"
#include "platform/printjob/apart/PrintProgressWindow.h"
#include "platform/printjob/apart/PrintWorker.h"
#include "platform/printjob/dialogs/PrintDialog.h"
#include "platform/printjob/runs/PageChoice.h"
#include "platform/printjob/runs/PageLoop.h"
#include "platform/printjob/runs/PrintTarget.h"
#include <QPageLayout>
#include <QPdfWriter>

namespace platform {

namespace {

// The writer set up for the paper chosen, its origin at the paper's corner.
void setUpFor(QPdfWriter& writer, const PrintSettings& settings) {
    QPageLayout layout = settings.pageLayout();
    layout.setMode(QPageLayout::FullPageMode);
    writer.setPageLayout(layout);
    writer.setResolution(kPrintResolution);
    writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_4);
    writer.setTitle(settings.docName);
    writer.setCreator(QString());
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

PrintResult print(PrintSettings& settings, Printout& printout, QWidget* parent) {
    return print(settings, printout, parent, showPrintDialog);
}

PrintResult print(PrintSettings& settings, Printout& printout, QWidget* parent, const PrintDialogShow& show) {
    if (!messages().printDialog(settings, parent, printout.pageCount(), show)) return PrintResult::Cancelled;
    switch (printout.fitTo(settings, parent)) {
    case Fitting::Fitted: break;
    case Fitting::Cancelled: return PrintResult::Cancelled;
    case Fitting::PaperTooSmall:
        MsgBox(QStringLiteral("The paper chosen is too small for this printout."));
        return PrintResult::Failed;
    }
    const QList<int> pages = chosenPages(settings, printout.pageCount());
    if (pages.isEmpty()) {
        // The pages asked for leave none at all, or none among those of the paper chosen.
        MsgBox(choiceLeavesNoPage(settings) ? QStringLiteral("The pages chosen leave no page to print.")
                                                  : printoutLengthText(printout.pageCount()));
        return PrintResult::Failed;
    }
    const QString file = settings.toFile() ? settings.outputFile : QString();
    const std::unique_ptr<PrintTarget> target = printTargetFor(settings);
    if (!target->isReady()) {
        printout.tellFailure(file, target->writeFailure());
        return PrintResult::Failed;
    }
    // Told through the heap, which the worker's hand-over publishes, not through this frame.
    const auto ending = std::make_shared<Ending>();
    {
        QPdfWriter writer(&target->device());
        setUpFor(writer, settings);
        const QMarginsF unprintable = settings.unprintableOnPage();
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
        const QString title = settings.docName.isEmpty() ? QStringLiteral("Printing") : settings.docName;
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

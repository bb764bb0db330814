#include "platform/Messages.h"
#include "platform/printing/PageChoice.h"
#include "platform/printing/PrintProgressWindow.h"
#include "platform/printing/Printout.h"
#include "platform/printing/StagedPdf.h"
#include <QDir>
#include <QPrinter>
#include <optional>

namespace platform {

namespace {

// A printout of more pages than this shows its progress from the start.
constexpr qsizetype kFewPages = 3;

}  // namespace

void Printout::tellFailure(const QString& file) const {
    MsgBox(file.isEmpty() ? QStringLiteral("The printout could not be printed.")
                          : QStringLiteral("The printout could not be written to %1.").arg(QDir::toNativeSeparators(file)));
}

PrintResult print(QPrinter& printer, Printout& printout, QWidget* parent) {
    if (!messages().printDialog(printer, parent, printout.pageCount())) return PrintResult::Cancelled;
    printout.fitTo(printer);
    const QList<int> pages = chosenPages(printer, printout.pageCount());
    if (pages.isEmpty()) return PrintResult::Cancelled;
    const QString file = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    std::optional<StagedPdf> staged;
    if (!file.isEmpty()) {
        staged.emplace(file);
        if (!staged->isReady()) {
            printout.tellFailure(file);
            return PrintResult::Failed;
        }
        printer.setOutputFileName(staged->path());
    }
    PrintProgress progress;
    PrintProgressWindow window(parent, progress, [&] {
        return QStringLiteral("Printing page %1 of %2").arg(pageCountText(std::max(progress.page(), 1)), pageCountText(pages.size()));
    });
    bool written = false;
    window.runApart([&] { written = printout.paint(printer, pages, progress) && (!staged || staged->isWhole()); },
                    pages.size() > kFewPages);
    if (staged) printer.setOutputFileName(file);
    if (progress.cancelled()) return PrintResult::Cancelled;
    if (!written || (staged && !staged->commit())) {
        printout.tellFailure(file);
        return PrintResult::Failed;
    }
    return PrintResult::Printed;
}

}  // namespace platform

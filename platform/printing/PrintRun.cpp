/*
 * Takes a printout from the print dialog to the printer or to a PDF file. The dialog, the fitting
 * to the paper and the choice of pages come first on the calling thread; painting then runs apart
 * under the progress window. For a PDF the printer is pointed at a temporary file, whose bytes are
 * copied into the staged file and committed last.
 */
#include "platform/Messages.h"
#include "platform/printing/PageChoice.h"
#include "platform/printing/PrintProgressWindow.h"
#include "platform/printing/Printout.h"
#include "platform/printing/StagedPdf.h"
#include <QDir>
#include <QIODevice>
#include <QPrinter>
#include <QTemporaryFile>
#include <optional>

namespace platform {

namespace {

// A printout of more pages than this shows its progress from the start.
constexpr qsizetype kFewPages = 3;

// Qt's printer writes its PDF only to a file of its own; the staged file takes it from there
// when it ends as a PDF ends.
bool copyInto(QTemporaryFile& printed, QIODevice& out) {
    // The tail is read from 32 bytes before the end, or from 0 in a shorter file: of 1,000 bytes,
    // from 968. The last seek goes back to the start for the copy.
    if (!printed.open() || !printed.seek(std::max<qint64>(printed.size() - 32, 0)) ||
        !printed.read(32).contains("%%EOF") || !printed.seek(0))
        return false;
    while (!printed.atEnd()) {
        const QByteArray piece = printed.read(1 << 16);
        if (piece.isEmpty() || out.write(piece) != piece.size()) return false;
    }
    return true;
}

}  // namespace

void Printout::tellFailure(const QString& file) const {
    MsgBox(file.isEmpty() ? QStringLiteral("The printout could not be printed.")
                          : QStringLiteral("The printout could not be written to %1.").arg(QDir::toNativeSeparators(file)));
}

PrintResult print(QPrinter& printer, Printout& printout, QWidget* parent) {
    if (!messages().printDialog(printer, parent, printout.pageCount())) return PrintResult::Cancelled;
    printout.fitTo(printer);
    // Asked after fitTo, because a new layout can change the page count the dialog was given.
    const QList<int> pages = chosenPages(printer, printout.pageCount());
    if (pages.isEmpty()) return PrintResult::Cancelled;
    const QString file = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    std::optional<StagedPdf> staged;
    QTemporaryFile printed;
    if (!file.isEmpty()) {
        staged.emplace(file);
        if (!staged->isReady() || !printed.open()) {
            printout.tellFailure(file);
            return PrintResult::Failed;
        }
        // The temporary file and its name outlast close(), so the printer can write to it by name
        // and copyInto can open it again.
        printed.close();
        printer.setOutputFileName(printed.fileName());
    }
    PrintProgress progress;
    PrintProgressWindow window(parent, progress, [&] {
        // The page is 0 until the first one begins, hence the lower bound of 1.
        return QStringLiteral("Printing page %1 of %2").arg(pageCountText(std::max(progress.page(), 1)), pageCountText(pages.size()));
    });
    bool written = false;
    // The copy runs on the same thread, and only when painting succeeded. Three pages may finish
    // with no window seen; four show it at once.
    window.runApart([&] { written = printout.paint(printer, pages, progress) && (!staged || copyInto(printed, staged->device())); },
                    pages.size() > kFewPages);
    if (staged) printer.setOutputFileName(file);
    // Tested before `written`, which a cancelled run may leave false too: cancelling must not be
    // told as a failure. Returning here also skips the commit.
    if (progress.cancelled()) return PrintResult::Cancelled;
    if (!written || (staged && !staged->commit())) {
        printout.tellFailure(file);
        return PrintResult::Failed;
    }
    return PrintResult::Printed;
}

}  // namespace platform

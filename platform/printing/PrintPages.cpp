#include "platform/printing/PrintPages.h"
#include "platform/printing/PrintProgressWindow.h"
#include "platform/printing/PrintedPage.h"
#include "platform/printing/QtPageCanvas.h"
#include "platform/printing/RecordedPages.h"
#include <QPrinter>

namespace platform {

namespace {

class RecordedPrintout : public Printout {
public:
    RecordedPrintout(QSizeF paper, const std::atomic<bool>& cancelled) : pages(paper, cancelled) {}

    int pageCount() const override { return pages.pageCount(); }
    // The layouts draw from the paper's corner whatever the paper.
    void fitTo(QPrinter&) override {}
    bool paint(QPrinter& printer, const QList<int>& chosen, PrintProgress& progress) const override {
        // The dialog may have chosen another printer: the painter starts from the paper's
        // corner again, and the canvas moves the page into that printer's printable area.
        printer.setFullPage(true);
        QtPageCanvas canvas(printer);
        if (!canvas.isActive()) return false;
        for (qsizetype index = 0; index < chosen.size(); ++index) {
            if (!progress.beginPage(int(index) + 1)) break;
            if (index > 0) canvas.nextPage();
            if (!pages.replay(chosen[index], canvas, progress.cancelFlag())) break;
        }
        return canvas.finish();
    }

    RecordedPages pages;
};

}  // namespace

PrintResult printPages(const QString& documentName, const DrawPages& draw, QWidget* parent) {
    const QPageSize paper = localePaper(QLocale());
    PrintProgress laying;
    RecordedPrintout printout(paper.size(QPageSize::Point), laying.cancelFlag());
    {
        PrintProgressWindow window(parent, laying, [&] {
            return QStringLiteral("Preparing page %1").arg(pageCountText(printout.pages.pagesBegun()));
        });
        window.runApart(
            [&] {
                try {
                    draw(printout.pages);
                } catch (const RecordedPages::Cancelled&) {
                }
            },
            false);
    }
    if (laying.cancelled()) return PrintResult::Cancelled;
    // Made only now: making a printer asks the print system for its printers, which takes a
    // while of its own.
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageSize(paper);
    printer.setDocName(documentName);
    return print(printer, printout, parent);
}

}  // namespace platform

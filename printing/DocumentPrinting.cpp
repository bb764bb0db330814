/*
 * Prints one invoice or estimate from its number. The document's rows and, where the layout needs
 * it, the logo are loaded first; the print run then draws from these local copies.
 */
#include "printing/DocumentPrinting.h"
#include "app/ConnectOrReport.h"
#include "platform/printjob/PagedPrintRun.h"
#include "printing/CompanyLogo.h"
#include "printing/PrintedDocumentRows.h"

namespace printing {

namespace {

// A document's pages drawn in one go, laid out for the page the paper leaves room for.
class DocumentPrintout : public platform::DrawnInOneGo {
public:
    using DrawnInOneGo::DrawnInOneGo;
    // The height chosen here also sets the lines per page when drawing: a page 20 points shorter
    // than the full layout holds 17 lines, not 18.
    QSizeF pageFor(QSizeF room) const override { return documentPageFor(room); }
};

}  // namespace

void printDocument(app::Document document, PageLayout layout, long long number) {
    PrintedDocument printed;
    {
        // The inner block ends the connection before the logo is read and the pages are drawn.
        const auto connection = app::connectOrReport(app::kConnectIssue);
        if (!connection) return;
        printed = printedDocument(*connection, document, number);
    }
    const QImage logo = layout == PageLayout::WithLogo ? companyLogo() : QImage();
    const QString name = document == app::Document::Invoice ? QStringLiteral("Invoice %1")
                                                            : QStringLiteral("Estimate %1");
    const auto draw = [&printed, layout, &logo](platform::PageCanvas& canvas) {
        drawDocumentPages(canvas, printed, layout, logo);
    };
    platform::printPages(name.arg(number), DocumentPrintout(draw));
}

}  // namespace printing

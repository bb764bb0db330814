#include "printing/DocumentPrinting.h"
#include "app/ConnectOrReport.h"
#include "platform/printjob/PagedPrintRun.h"
#include "printing/CompanyLogo.h"
#include "printing/PrintedDocumentRows.h"

namespace printing {

void printDocument(app::Document document, PageLayout layout, long long number) {
    PrintedDocument printed;
    {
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
    platform::printPages(name.arg(number), draw, documentPageSize());
}

}  // namespace printing

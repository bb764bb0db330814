// Every text of an invoice or estimate page keeps to its room, measured with the ink of the
// fonts it prints in, also when each field holds the longest value it takes.
#include "PrintClashes.h"
#include "PrintingFixture.h"

namespace printing_testing {
namespace {

using printing::PageLayout;

// The widest letters, as many as a field takes.
QString widest(int length) { return QString(length, QLatin1Char('W')); }

printing::PrintedAddress longestAddress() {
    return {widest(35), widest(35), widest(35), widest(35), widest(35), widest(35)};
}

app::documents::DocumentLine line(double quantity, double price, double rate, double discount) {
    app::documents::DocumentLine line;
    line.description = widest(41);
    line.quantity = quantity;
    line.price = price;
    line.taxRate = rate;
    line.discount = discount;
    return line;
}

printing::PrintedDocument longestDocument(app::Document kind) {
    printing::PrintedDocument document;
    document.document = kind;
    document.number = 9999999;
    document.date = "12/18/2024";
    document.poNumber = widest(35);
    document.terms = widest(35);
    document.company = longestAddress();
    document.companyPhone = widest(35);
    document.companyEmail = widest(35);
    document.billTo = longestAddress();
    document.shipTo = longestAddress();
    // Amounts of up to 999,999,999.99, with the rates and quantities that print widest.
    document.lines = {line(1, 999999999.99, 0, 0), line(99999.5, 0.01, 0.08375, 0),
                      line(1, 999999999.99, 0, 999999999.99)};
    return document;
}

TEST(DocumentFit, EveryLayoutOfTheLongestDocumentsReadsCleanly) {
    for (const app::Document kind : {app::Document::Invoice, app::Document::Estimate}) {
        for (const PageLayout layout : {PageLayout::Standard, PageLayout::WithLogo, PageLayout::Letterhead}) {
            SCOPED_TRACE(QString("document %1 layout %2").arg(int(kind)).arg(int(layout)).toStdString());
            platform::RecordingCanvas canvas;
            printing::drawDocumentPages(canvas, longestDocument(kind), layout);
            const QStringList clashes = testing_support::printClashes(canvas);
            EXPECT_TRUE(clashes.isEmpty()) << clashes.join('\n').toStdString();
        }
    }
}

}  // namespace
}  // namespace printing_testing

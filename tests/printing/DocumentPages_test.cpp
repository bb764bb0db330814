// The printed pages as the recording canvas sees them: every call of the worked example, each
// layout's heading and boxes, the logo, and lines that run over several pages.
#include "HangLimit.h"
#include "PrintClashes.h"
#include "PrintingFixture.h"
#include "db/Database.h"
#include "platform/Conversions.h"
#include "platform/printjob/pages/PaperPlacement.h"
#include "printing/CompanyLogo.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>
#include <sys/stat.h>

namespace printing_testing {
namespace {

using platform::RecordingCanvas;
using printing::PageLayout;

// The frame runs from 20,270 to 565,650, and the four lines after it separate the five columns.
// The logo test uses this list's size, 9, as the place in the log where the picture must come.
const QStringList kInvoiceItemTable = {
    "pen width 1",         "line 20 270 565 270", "line 20 270 20 650",  "line 20 650 565 650",
    "line 565 650 565 270", "line 320 270 320 650", "line 375 270 375 650", "line 435 270 435 650",
    "line 477 270 477 650"};

// The date and the order number are those the fixture gives an invoice when the test passes none.
// Each value stands five points right of its label and 15 below it.
const QStringList kInvoiceNumberBlock = {"bold 1", "text 466 20 Invoice Number:", "bold 0", "text 471 35 1001",
                                         "bold 1", "text 466 55 Invoice Date:",   "bold 0", "text 471 70 3/5/2024",
                                         "bold 1", "text 466 90 Purchase Order:", "bold 0", "text 471 105 77"};

// A thick line with a thin one four points under it. The tests find it in a page's log by its
// first entry, "pen height 3".
const QStringList kDoubleRule = {"pen height 3", "line 20 120 565 120", "pen height 1", "line 20 124 565 124"};

// The top edge is drawn in two pieces, 20 to 30 and 78 to 250, which leaves a gap for the caption.
// The address lines follow 15 points apart.
const QStringList kBetaBillToLeft = {"line 20 140 30 140",  "bold 1",
                                     "text 30 144  Bill To ", "bold 0",
                                     "line 78 140 250 140", "line 20 140 20 230",
                                     "line 20 230 250 230", "line 250 140 250 230",
                                     "text 25 165 Beta",    "text 30 180 2 Bill Road",
                                     "text 30 195 Suite 5", "text 30 210 Bill City, BC, B1"};

// This address has one line fewer than the billing one, so its city stands at 195, where the other
// box has "Suite 5" and its city at 210.
const QStringList kBetaShipToRight = {"line 335 140 345 140", "bold 1",
                                      "text 345 144  Ship To ", "bold 0",
                                      "line 399 140 565 140", "line 335 140 335 230",
                                      "line 335 230 565 230", "line 565 140 565 230",
                                      "text 340 165 Beta",    "text 345 180 3 Ship Lane",
                                      "text 345 195 Ship City, SC, S1"};

const QStringList kInvoiceHeadings = {"bold 1",         "text 25 260 Description", "text 325 260 Qty",
                                      "text 380 260 Price", "text 440 260 Tax %",  "text 495 260 Amount",
                                      "bold 0"};

// There is no top edge: the bottom of the item table at 650 serves as one. Each of the four rows
// is 20 points high.
const QStringList kTotalsBoxLines = {"line 565 650 565 730", "line 477 650 477 730", "line 477 730 565 730",
                                     "line 477 670 565 670", "line 477 690 565 690", "line 477 710 565 710"};

// Each baseline lies 15 points under the top of its row: 650 gives 665, 670 gives 685. The spaces
// at the ends are part of the text drawn.
const QStringList kTotalsLabels = {"text 420 665 Discount: ", "text 422 685 Subtotal: ", "text 414 705 Sales Tax: ",
                                   "text 397 725 Amount Due: "};

class DocumentPages : public PrintingTest {};

// The whole log is compared, so an extra call, a missing one or a changed order fails the test,
// not only a wrong text or place.
TEST_F(DocumentPages, TheStandardLayoutDrawsTheWorkedExampleCallByCall) {
    addInvoice(1001, 2);
    addInvoiceLine(1001, "Widget", 10, 2, 0.06, 1);
    const RecordingCanvas canvas = drawn(stored(app::Document::Invoice, 1001), PageLayout::Standard);

    const QStringList companyHeading = {"bold 1",
                                        "italic 1",
                                        "size 16",
                                        "text 20 20 Marovane Tools",
                                        "size 12",
                                        "bold 0",
                                        "italic 0",
                                        "text 25 40 1 Main Street",
                                        "text 25 55 Springfield, 12345",
                                        "text 25 70 555-0100",
                                        "text 25 85 info@example.com"};
    // (2 × 10 − 1) × 1.06: the amount carries its tax and its discount.
    const QStringList row = {"font Arial", "text 25 290 Widget", "font Courier",     "text 366 290 2",
                             "text 398 290 10.00", "size 10", "text 452 290 0.06", "size 12",
                             "text 528 290 20.14", "font Arial"};
    const QStringList terms = {"text 25 665 Terms:", "text 25 685 Net 30"};  // the invoice's, not the customer's
    // The discount of 1.00 is already taken off the subtotal: 20 − 1 = 19.00, its tax at 6% is
    // 1.14, and together they make 20.14. The values are right-aligned in Courier, so one
    // character more starts seven points further left, at 528 instead of 535.
    const QStringList totalValues = {"font Courier", "text 535 665 1.00", "text 528 685 19.00", "text 535 705 1.14",
                                     "text 528 725 20.14", "font Arial"};
    const QStringList expected = kInvoiceItemTable + kInvoiceNumberBlock + companyHeading + kDoubleRule +
                                 kBetaBillToLeft + kBetaShipToRight + kInvoiceHeadings + row + terms +
                                 kTotalsBoxLines + kTotalsLabels + totalValues;
    EXPECT_EQ(canvas.log.join('\n').toStdString(), expected.join('\n').toStdString());
    EXPECT_EQ(canvas.pages, 1);

    // The font state a text was drawn in. The log shows only the changes of state, so these check
    // what was in force at the text itself.
    struct Drawn {
        const char* text;
        const char* font;
        int size;
        bool bold;
        bool italic;
    };
    // "System" at 12 points is the page's own state, in force until a row sets another font. Of a
    // text drawn twice, such as "20.14", the first is looked at, here the amount in the row.
    const Drawn states[] = {
        {"Invoice Number:", "System", 12, true, false}, {"1001", "System", 12, false, false},
        {"Marovane Tools", "System", 16, true, true},   {" Bill To ", "System", 12, true, false},
        {"Widget", "Arial", 12, false, false},          {"0.06", "Courier", 10, false, false},
        {"20.14", "Courier", 12, false, false},         {"Terms:", "Arial", 12, false, false},
        {"Amount Due: ", "Arial", 12, false, false},
    };
    for (const Drawn& expected : states) {
        const auto found = std::find_if(canvas.texts.begin(), canvas.texts.end(),
                                        [&](const RecordingCanvas::Text& text) { return text.text == expected.text; });
        ASSERT_NE(found, canvas.texts.end()) << expected.text;
        EXPECT_EQ(std::tuple(found->font, found->size, found->bold, found->italic),
                  std::tuple(QString(expected.font), expected.size, expected.bold, expected.italic))
            << expected.text;
    }
}

// Invoice 1001's lines come to exactly 3,895.715, its doubles to a hair less; invoice 1002's line
// to 1,314.00 and its tax to 95.265. Each amount prints rounded up from its half cent.
TEST_F(DocumentPages, AmountsOfHalfACentPrintRoundedUp) {
    addInvoice(1001, 2);
    // Price, quantity and discount of each line. The half cent comes from the second one, 67.17 ×
    // 4.5 = 302.265; the others come to whole cents.
    const double lines[][3] = {{40.28, 3.5, 0},  {67.17, 4.5, 0},  {56.49, 5, 0},  {70.7, 6, 0},
                               {127.08, 7.5, 0}, {20.11, 9, 18.1}, {69.39, 12, 0}, {73.81, 12, 88.57}};
    for (const auto& [price, quantity, discount] : lines) addInvoiceLine(1001, "Work", price, quantity, 0, discount);
    addInvoice(1002, 2);
    addInvoiceLine(1002, "Taxed work", 175.2, 7.5, 0.0725);
    // Invoice 1001 bears no tax, so its last amounts other than zero are the Subtotal and the
    // Amount Due, which are equal. For 1002 the sum is 1,314.00 + 95.265 = 1,409.265, printed as
    // 1,409.27.
    const std::pair<long long, QStringList> printed[] = {{1001, {"3,895.72", "3,895.72"}},
                                                         {1002, {"1,409.27", "1,314.00", "95.27", "1,409.27"}}};
    for (const auto& [invoice, amounts] : printed) {
        const RecordingCanvas canvas = drawn(stored(app::Document::Invoice, invoice), PageLayout::Standard);
        // The amounts printed last, zeros left out: the line's amount (1002), Subtotal, Sales Tax
        // and Amount Due.
        QStringList texts;
        // Prices, and quantities with a fraction, pass this filter too. They are drawn before the
        // amounts wanted, so comparing only the end of the list leaves them out.
        for (const RecordingCanvas::Text& text : canvas.texts)
            if (text.text.contains(u'.') && text.text.at(0).isDigit()) texts << text.text;
        texts.removeAll(QStringLiteral("0.00"));
        texts.removeAll(QStringLiteral("0.0725"));
        EXPECT_EQ(texts.last(amounts.size()), amounts) << invoice;
    }
}

// The texts above the item table's headings, in drawing order.
QStringList headTexts(const RecordingCanvas& canvas) {
    // The headings have their baseline at 260, so the strict bound keeps them and the rows below
    // out. Each entry reads "x y text".
    QStringList texts;
    for (const RecordingCanvas::Text& text : canvas.texts)
        if (text.y < 260) texts << QString("%1 %2 %3").arg(text.x).arg(text.y).arg(text.text);
    return texts;
}

// The invoice is for customer 2, Beta, and the estimate for customer 5, Alpha, both numbered 1001,
// so a page drawn from the wrong document shows in its addresses as well as in its number.
TEST_F(DocumentPages, EachLayoutHasItsOwnHeadingAndBoxes) {
    addInvoice(1001, 2);
    addInvoiceLine(1001, "Widget", 10, 2);
    addEstimate(1001, 5);
    addEstimateLine(1001, "Quote", 5, 1, 0);
    const QStringList invoiceNumbers = {"466 20 Invoice Number:", "471 35 1001",     "466 55 Invoice Date:",
                                        "471 70 3/5/2024",        "466 90 Purchase Order:", "471 105 77"};
    const QStringList estimateNumber = {"456 20 Estimate Number:", "461 35 1001"};
    const QStringList company = {"20 20 Marovane Tools", "25 40 1 Main Street", "25 55 Springfield, 12345",
                                 "25 70 555-0100", "25 85 info@example.com"};
    const QStringList betaBoxes = {"30 144  Bill To ",     "25 165 Beta",       "30 180 2 Bill Road",
                                   "30 195 Suite 5",       "30 210 Bill City, BC, B1", "345 144  Ship To ",
                                   "340 165 Beta",         "345 180 3 Ship Lane",      "345 195 Ship City, SC, S1"};
    const QStringList alphaBoxes = {"30 144  Bill To ",   "25 165 Alpha",        "30 180 5 Alpha Way",
                                    "30 195 Alpha Town, AT, A5", "345 144  Ship To ", "340 165 Alpha",
                                    "345 180 5 Alpha Way", "345 195 Alpha Town, AT, A5"};
    // With a logo the company's name and address move from the heading into the left box, the
    // billing address takes the right one, and no shipping address is printed.
    const QStringList remitToBeta = {"30 144  Remit To ", "25 165 Marovane Tools", "30 180 1 Main Street",
                                     "30 195 Springfield, 12345", "345 144  Bill To ", "340 165 Beta",
                                     "345 180 2 Bill Road", "345 195 Suite 5", "345 210 Bill City, BC, B1"};
    const QStringList remitToAlpha = {"30 144  Remit To ", "25 165 Marovane Tools", "30 180 1 Main Street",
                                      "30 195 Springfield, 12345", "345 144  Bill To ", "340 165 Alpha",
                                      "345 180 5 Alpha Way", "345 195 Alpha Town, AT, A5"};
    struct Case {
        app::Document document;
        PageLayout layout;
        QStringList head;
        QString captionLines;  // the top edges right of the two captions
    };
    // Each document is drawn in each of the three layouts. Only the standard one prints the
    // company as a heading; the letterhead has the same two boxes and leaves the company out
    // altogether.
    const Case cases[] = {
        {app::Document::Invoice, PageLayout::Standard, invoiceNumbers + company + betaBoxes,
         "line 78 140 250 140|line 399 140 565 140"},
        {app::Document::Invoice, PageLayout::WithLogo, invoiceNumbers + remitToBeta,
         "line 92 140 250 140|line 391 140 565 140"},
        {app::Document::Invoice, PageLayout::Letterhead, invoiceNumbers + betaBoxes,
         "line 78 140 250 140|line 399 140 565 140"},
        {app::Document::Estimate, PageLayout::Standard, estimateNumber + company + alphaBoxes,
         "line 78 140 250 140|line 399 140 565 140"},
        {app::Document::Estimate, PageLayout::WithLogo, estimateNumber + remitToAlpha,
         "line 92 140 250 140|line 391 140 565 140"},
        {app::Document::Estimate, PageLayout::Letterhead, estimateNumber + alphaBoxes,
         "line 78 140 250 140|line 399 140 565 140"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("document %1 layout %2").arg(int(c.document)).arg(int(c.layout)).toStdString());
        const RecordingCanvas canvas = drawn(stored(c.document, 1001), c.layout);
        // Compared as whole lists, so a text that belongs to another layout fails the test as
        // surely as a missing one.
        EXPECT_EQ(headTexts(canvas), c.head);
        for (const QString& line : c.captionLines.split('|'))
            EXPECT_TRUE(canvas.log.contains(line)) << line.toStdString();
        EXPECT_EQ(canvas.log.mid(canvas.log.indexOf("pen height 3"), 4), kDoubleRule);
        // Only the standard layout sets a size before the first line's rate.
        const QStringList beforeRate = canvas.log.mid(0, canvas.log.indexOf("size 10"));
        // The two are "size 16" for the company's name and "size 12" after it.
        EXPECT_EQ(beforeRate.filter(QRegularExpression("^size ")).size(), c.layout == PageLayout::Standard ? 2 : 0);
    }
}

// The second column rule stands at 365 here and at 375 on an invoice, so the estimate's rule is
// looked for and the invoice's must be absent.
TEST_F(DocumentPages, AnEstimatePageHasItsOwnColumnsAndNoTerms) {
    addEstimate(1001, 5);
    addEstimateLine(1001, "Quote", 12.5, 3, 0);
    addEstimateLine(1001, "Taxed", 2, 1, 0.075);
    const RecordingCanvas canvas = drawn(stored(app::Document::Estimate, 1001), PageLayout::Standard);
    EXPECT_TRUE(canvas.log.contains("line 365 270 365 650"));
    EXPECT_FALSE(canvas.log.contains("line 375 270 375 650"));
    EXPECT_TRUE(canvas.log.contains("text 375 260 Price"));
    // A rate of zero prints as a bare "0". It starts at 467 and the "0.075" of the next row at
    // 442, as rates are right-aligned too, in the smaller size.
    const QStringList firstRow = {"text 25 290 Quote", "font Courier",      "text 356 290 3",     "text 398 290 12.50",
                                  "size 10",           "text 467 290 0",     "size 12",            "text 528 290 37.50",
                                  "font Arial"};
    EXPECT_EQ(canvas.log.mid(canvas.log.indexOf("text 25 290 Quote"), firstRow.size()), firstRow);
    EXPECT_TRUE(canvas.log.contains("text 442 310 0.075"));
    EXPECT_TRUE(canvas.log.filter("Terms").isEmpty());
    EXPECT_TRUE(canvas.log.contains("text 528 725 39.65"));  // 37.50 + 2.15
}

TEST_F(DocumentPages, ADocumentWithoutLinesKeepsThePageFontForTermsAndTotalLabels) {
    addInvoice(1001, 0, "", "", "");
    const RecordingCanvas canvas = drawn(stored(app::Document::Invoice, 1001), PageLayout::Letterhead);
    const QStringList head = headTexts(canvas);
    // The placeholder customer: its name and a city line of separators.
    EXPECT_TRUE(head.contains("25 165 Select...")) << head.join('|').toStdString();
    EXPECT_TRUE(head.contains("30 195 Select Location..."));
    EXPECT_FALSE(head.contains("471 70 "));  // an empty value draws nothing
    // Only the rows switch the page to Arial. With no row drawn these labels keep the System font,
    // whereas the worked example, which has a row, shows both in Arial.
    QStringList fonts;
    for (const RecordingCanvas::Text& text : canvas.texts)
        if (text.text == "Terms:" || text.text == "Amount Due: ") fonts << text.font;
    EXPECT_EQ(fonts, (QStringList{"System", "System"}));
    EXPECT_TRUE(canvas.log.contains("text 535 725 0.00"));
}

// The cases share one path and run in the order listed, each starting from the file the one before
// it left there.
TEST_F(DocumentPages, TheLogoStandsAtTheTopLeftWhenItReadsAsAPicture) {
    addInvoice(1001, 2);
    addInvoiceLine(1001, "Widget", 10, 2);
    const QString logoPath = db::logoFilePath();
    // An assertion that fails in here leaves only this lambda, not the test. The file is closed,
    // and so written out, as the lambda ends. The corrupt case passes its length, 11, because its
    // bytes contain a zero that would otherwise end them after three.
    const auto writeBytes = [&](const QByteArray& bytes) {
        QFile file(logoPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    struct Case {
        const char* name;
        // Run inside the loop just before the page is drawn, not when the table is built;
        // otherwise the last case's file would stand there for all of them.
        std::function<void()> prepare;
        bool drawn;
    };
    const Case cases[] = {
        {"present",
         [&] {
             // The expected log entry "picture 20 5 60 40" carries this size, so the picture is
             // drawn unscaled.
             QImage logo(60, 40, QImage::Format_RGB32);
             logo.fill(Qt::blue);
             ASSERT_TRUE(logo.save(logoPath, "TIFF"));
         },
         true},
        {"absent", [&] { QFile::remove(logoPath); }, false},
        {"corrupt", [&] { writeBytes(QByteArray("II*\0garbage", 11)); }, false},
        {"empty", [&] { writeBytes({}); }, false},
        // Put there by hand: neither may hang the print or lend it another file's picture.
        {"fifo",
         [&] {
             // The empty file of the case before must go first, as mkfifo fails on a path that
             // exists.
             QFile::remove(logoPath);
             ASSERT_EQ(::mkfifo(QFile::encodeName(logoPath).constData(), 0600), 0);
         },
         false},
        {"link to a picture",
         [&] {
             // The fifo must go before a link can take its name. The picture behind the link is
             // sound and has the size of the real logo, so following the link would log the very
             // entry looked for below.
             QFile::remove(logoPath);
             const QString elsewhere = QFileInfo(logoPath).dir().filePath("elsewhere.tif");
             QImage picture(60, 40, QImage::Format_RGB32);
             picture.fill(Qt::red);
             ASSERT_TRUE(picture.save(elsewhere, "TIFF"));
             ASSERT_TRUE(QFile::link(elsewhere, logoPath));
         },
         false},
    };
    // Kept for the whole loop: opening a fifo to read normally waits until something opens it to
    // write, which nothing here does.
    const testing_support::HangLimit hangLimit;
    QStringList withoutLogo;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        // The logo is asked for again in each case, after the file has been prepared.
        RecordingCanvas canvas =
            drawn(stored(app::Document::Invoice, 1001), PageLayout::WithLogo, printing::companyLogo());
        const qsizetype picture = canvas.log.indexOf("picture 20 5 60 40");
        EXPECT_EQ(picture >= 0, c.drawn);
        if (c.drawn) {
            // Index 9, right behind the nine entries of the table.
            EXPECT_EQ(picture, kInvoiceItemTable.size());  // over the item table, under everything else
            canvas.log.removeAt(picture);
        }
        // The first case, with its picture taken out of the log, becomes the model for the others,
        // so it must stay one that draws a page in full.
        if (withoutLogo.isEmpty()) withoutLogo = canvas.log;
        EXPECT_EQ(canvas.log, withoutLogo);  // the page is the same apart from the picture
    }
}

// A document of `count` lines; line n costs n with a rate of 5%.
printing::PrintedDocument documentOfLines(int count) {
    // Built in memory without the database. Only the number and the lines are set, so the
    // customer, date and terms stay at their defaults.
    printing::PrintedDocument document;
    document.number = 1001;
    for (int n = 1; n <= count; ++n) {
        app::documents::DocumentLine line;
        line.description = QString("Line %1").arg(n);
        line.price = n;
        line.quantity = 1;
        line.taxRate = 0.05;
        document.lines.append(line);
    }
    return document;
}

// Forty lines split into 18, 18 and 4, so there are two full pages and one that has room to spare.
TEST_F(DocumentPages, FortyLinesRunOverThreePagesEachWithItsFurnitureAndTheTotalsOnTheLast) {
    const RecordingCanvas canvas = drawn(documentOfLines(40), PageLayout::Standard);
    const QList<QStringList> pages = pagesOf(canvas);
    ASSERT_EQ(pages.size(), 3);
    ASSERT_EQ(canvas.pages, 3);

    // Later pages start over in the page's font, then draw the furniture of the first.
    const QStringList furniture = pages[0].mid(0, pages[0].indexOf("text 25 290 Line 1"));
    const QStringList restart = {"font System", "size 12", "bold 0", "italic 0"};
    for (int page = 1; page < 3; ++page)
        EXPECT_EQ(pages[page].mid(0, restart.size() + furniture.size()), restart + furniture) << page;

    const QList<int> firstLine = {1, 19, 37};
    const QList<int> lineCount = {18, 18, 4};
    double printedSum = 0;
    for (int page = 0; page < 3; ++page) {
        QList<double> baselines;
        for (const RecordingCanvas::Text& text : canvas.texts) {
            if (text.page != page) continue;
            if (text.x == 25 && text.text.startsWith("Line ")) {
                EXPECT_EQ(text.text, QString("Line %1").arg(firstLine[page] + baselines.size()));
                baselines << text.y;
            }
            // Picks the Amount column alone: the rates are in size 10, the prices stand left of
            // 500, and the totals stand below 650.
            if (text.font == "Courier" && text.size == 12 && text.y < 650 && text.x > 500)
                printedSum += platform::CDbl(text.text);
        }
        ASSERT_EQ(baselines.size(), lineCount[page]) << page;
        // The 18th row lies at 290 + 20 × 17 = 630, the last that fits above the table's bottom at
        // 650.
        for (int row = 0; row < baselines.size(); ++row) EXPECT_EQ(baselines[row], 290 + 20 * row);
        const bool last = page == 2;
        EXPECT_EQ(pages[page].contains("text 25 665 Terms:"), last) << page;
        EXPECT_EQ(pages[page].contains(kTotalsLabels.last()), last) << page;
        EXPECT_EQ(pages[page].contains(kTotalsBoxLines.first()), last) << page;
    }
    // The printed amounts add up to the Amount Due: 820 × 1.05.
    EXPECT_NEAR(printedSum, 861, 1e-9);
    EXPECT_TRUE(pages[2].contains("text 521 725 861.00"));
}

// A5 sideways leaves a page 400 points down: all eighteen lines would print the 10-point rates at
// 5.5 points, twelve print them at 6.55, above the floor. What stands under the item table moves up
// with its bottom; paper too narrow for the table at the floor takes no page at all.
TEST_F(DocumentPages, OnShortPaperAPageHoldsFewerLinesAndWhatStandsUnderTheTableMovesUp) {
    // Ordinary paper has room for the full page, 731 high with eighteen rows. An empty size is the
    // answer for paper that can take none.
    EXPECT_EQ(printing::documentPageFor(platform::pageRoom(QSizeF(612, 792), {})), QSizeF(566, 731));
    EXPECT_TRUE(printing::documentPageFor(platform::pageRoom(QSizeF(298, 420), {})).isEmpty());
    const QSizeF page = printing::documentPageFor(platform::pageRoom(QSizeF(595, 420), {}));
    // Six rows of 20 points fewer make the page 120 points shorter, 731 − 120 = 611. The table's
    // bottom moves likewise from 650 to 530, and the last edge of the totals box from 730 to 610.
    ASSERT_EQ(page, QSizeF(566, 611));
    RecordingCanvas canvas(page);
    printing::drawDocumentPages(canvas, documentOfLines(30), PageLayout::Standard);
    const QList<QStringList> pages = pagesOf(canvas);
    ASSERT_EQ(pages.size(), 3);
    // Thirty lines at twelve a page; the eighteen of a full page would have needed only two pages.
    const QList<int> lineCount = {12, 12, 6};
    for (int page = 0; page < 3; ++page) {
        const auto lines = std::count_if(canvas.texts.begin(), canvas.texts.end(),
                                         [page](const RecordingCanvas::Text& text) {
                                             return text.page == page && text.x == 25 && text.text.startsWith("Line ");
                                         });
        EXPECT_EQ(lines, lineCount[page]) << page;
        // The frame and a column rule must both end at the new bottom, on each page and not just
        // the last.
        for (const char* bottom : {"line 20 530 565 530", "line 477 270 477 530"})
            EXPECT_TRUE(pages[page].contains(bottom)) << page << " " << bottom;
    }
    // The same 120 points up: the terms from 665 to 545, and the label of the Amount Due from 725
    // to 605.
    for (const char* underTable : {"text 25 545 Terms:", "text 397 605 Amount Due: ", "line 477 610 565 610"})
        EXPECT_TRUE(pages[2].contains(underTable)) << underTable;
    const QStringList clashes = testing_support::printClashes(canvas);
    EXPECT_TRUE(clashes.isEmpty()) << clashes.join('\n').toStdString();
}

TEST_F(DocumentPages, APageHoldsEighteenLines) {
    // Both sides of each page's limit. A document without lines still takes one page, and a page
    // full with 18 lines still carries the totals, so 18 and 36 lines need no further page for
    // them.
    const std::pair<int, int> cases[] = {{0, 1}, {18, 1}, {19, 2}, {36, 2}, {37, 3}};
    for (const auto& [lines, pages] : cases) {
        SCOPED_TRACE(lines);
        EXPECT_EQ(drawn(documentOfLines(lines), PageLayout::WithLogo).pages, pages);
    }
}

}  // namespace
}  // namespace printing_testing

/*
 * Checks which paper a printout takes and where its page lands on it. The recorder stands in for
 * the print dialog and supplies the file, and in some tests the paper, orientation and unprintable
 * margins; the PDF is then read back and compared in points. A page is first moved clear of the
 * margins and, if it still needs more room than the printer has, scaled down. Recorder settings
 * stay until changed, so a loop sets those it depends on in every round.
 */
#include "PdfText.h"
#include "TestEnvironment.h"
#include "platform/printjob/PagedPrintRun.h"
#include "platform/printjob/pages/PaperPlacement.h"
#include <QRegularExpression>
#include <array>
#include <gtest/gtest.h>

namespace {

using testing_support::recorder;

TEST(PaperPlacement, APrintoutTakesTheLocalesPaperAndTheDocumentsName) {
    const std::pair<QLocale, const char*> cases[] = {{QLocale("en_US"), "letter"},
                                                     {QLocale("de_DE"), "A4"},
                                                     {QLocale("en_GB"), "A4"}};
    for (const auto& [locale, paper] : cases) {
        SCOPED_TRACE(locale.name().toStdString());
        // The default locale belongs to the whole process, so it is set back to en_US after the
        // loop for the tests that follow.
        QLocale::setDefault(locale);
        const QString pdf = testing_support::dataHome() + "/named.pdf";
        recorder().printAnswers << pdf;
        const auto draw = [](platform::PageCanvas& canvas) { canvas.drawString("Named", 25, 110); };
        ASSERT_EQ(platform::printPages("Invoice 1001", draw), platform::PrintResult::Printed);
        EXPECT_EQ(testing_support::pdfTitle(pdf), "Invoice 1001");
        const QString info = testing_support::runTool("pdfinfo", {pdf});
        // pdfinfo writes the paper's name in brackets after its measurements, and that name is
        // what is compared.
        const QRegularExpression size(QString("Page size:.*\\(%1\\)").arg(paper));
        EXPECT_TRUE(info.contains(size)) << info.toStdString();
    }
    QLocale::setDefault(QLocale("en_US"));
}

TEST(PaperPlacement, APageMovesIntoThePrintableAreaOfAPrinterThatCannotPrintToTheEdge) {
    // Margins are given as left, top, right, bottom. The page moves down by the whole top margin
    // but sideways only by what the left margin takes beyond 20 points: 18 gives 0, 25 gives 5.
    // The right and bottom margins do not change the shift.
    const std::pair<QMarginsF, QPointF> cases[] = {
        {QMarginsF(0, 0, 0, 0), QPointF(0, 0)},      // a PDF file
        {QMarginsF(18, 18, 18, 18), QPointF(0, 18)},  // within the layouts' own left margin
        {QMarginsF(25, 12, 10, 40), QPointF(5, 12)},
    };
    for (const auto& [unprintable, shift] : cases) {
        EXPECT_EQ(platform::printableShift(unprintable), shift);
        const QString pdf = testing_support::dataHome() + "/shifted.pdf";
        recorder().printAnswers << pdf;
        recorder().unprintableMargins = unprintable;
        const auto draw = [](platform::PageCanvas& canvas) {
            canvas.setTextSize(24);
            canvas.drawString("Title", 215, 20);
        };
        ASSERT_EQ(platform::printPages("Shifted", draw), platform::PrintResult::Printed);
        const QVector<testing_support::PdfWord> words = testing_support::pdfWords(pdf);
        ASSERT_EQ(words.size(), 1);
        // With the last margins the title moves from 215 to 220 and its baseline from 20 to 32.
        EXPECT_NEAR(words[0].xMin, 215 + shift.x(), 0.1);
        EXPECT_NEAR(words[0].yMax, 20 + shift.y(), 6);  // the baseline, with the descent below it
        EXPECT_GT(words[0].yMax, 20 + shift.y());
    }
}

// A page drawn for Letter: the frame from (20, 95) to (565, 730) with a text in each corner.
void drawFramedPage(platform::PageCanvas& canvas) {
    // Each line begins where the one before ended, so the four close the frame.
    for (const auto& [x1, y1, x2, y2] : {std::array{20, 95, 565, 95}, {565, 95, 565, 730}, {565, 730, 20, 730},
                                         {20, 730, 20, 95}})
        canvas.drawLine(x1, y1, x2, y2);
    canvas.setTextSize(24);
    canvas.drawString("Top", 25, 20);
    canvas.setTextSize(12);
    canvas.drawString("Bottom", 25, 725);
    // Ends at 560, 5 points inside the frame's right side, as the texts at the left begin 5 points
    // inside it.
    canvas.drawString("Right", 560 - canvas.stringWidth("Right"), 725);
}

TEST(PaperPlacement, APageKeepsToWhatThePrinterCanPrintOnScaledDownAlikeBothWaysWhereItNeedsMore) {
    struct Case {
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        QMarginsF unprintable;
        bool scaled;
    };
    // Letter and A4 upright have room for the 566 by 731 points of the page after the shift: A4 is
    // 595 by 842, which leaves it up to 583 across and 830 down. On its side A4 is just 595 high,
    // and A5 and A10 are too small either way, so those are scaled.
    const Case cases[] = {
        {QPageSize::Letter, QPageLayout::Portrait, {18, 18, 18, 18}, false},
        {QPageSize::A4, QPageLayout::Portrait, {12, 12, 12, 12}, false},
        {QPageSize::A4, QPageLayout::Landscape, {12, 12, 12, 12}, true},
        {QPageSize::A5, QPageLayout::Portrait, {30, 12, 36, 40}, true},
        {QPageSize::A10, QPageLayout::Portrait, {}, true},
    };
    for (const Case& c : cases) {
        const QPageSize paper(c.paper);
        SCOPED_TRACE(paper.name().toStdString() + (c.orientation == QPageLayout::Portrait ? " portrait" : " landscape"));
        const QString pdf = testing_support::dataHome() + "/placed.pdf";
        recorder().printAnswers << pdf;
        recorder().paper = paper;
        recorder().orientation = c.orientation;
        recorder().unprintableMargins = c.unprintable;
        ASSERT_EQ(platform::printPages("Placed", drawFramedPage, QSizeF(566, 731)), platform::PrintResult::Printed);

        QSizeF size = paper.size(QPageSize::Point);
        // QPageSize gives the upright size; the margins already belong to the page as it is turned
        // and are not swapped.
        if (c.orientation == QPageLayout::Landscape) size.transpose();
        const QRectF printable = QRectF(QPointF(0, 0), size).marginsRemoved(c.unprintable);
        const QVector<testing_support::PdfWord> words = testing_support::pdfWords(pdf);
        ASSERT_EQ(words.size(), 3);
        for (const testing_support::PdfWord& word : words) {
            // A word's box is as high as its font, which keeps room above its capitals.
            const QRectF ink(QPointF(word.xMin, word.yMin + (word.yMax - word.yMin) / 10), QPointF(word.xMax, word.yMax));
            EXPECT_TRUE(printable.contains(ink)) << word.text.toStdString();
        }
        QRectF frame;
        // The frame starts as a null rectangle, which a union ignores, so the result spans the
        // printed lines alone and not the page's corner.
        for (const testing_support::PdfRule& rule : testing_support::pdfRules(pdf)) frame |= rule.stroke;
        EXPECT_TRUE(printable.contains(frame));
        const QPointF shift = platform::printableShift(c.unprintable);
        if (!c.scaled) {
            // The lines are a point thick and reach to the right and down, so a frame drawn to
            // (565, 730) covers the paper to (566, 731), which is also the size passed to
            // printPages.
            EXPECT_EQ(frame, QRectF(QPointF(20, 95) + shift, QPointF(566, 731) + shift));
            continue;
        }
        // The same factor both ways keeps the ratio of 546 to 636, about 0.858, and the width must
        // really have shrunk.
        EXPECT_NEAR(frame.width() / frame.height(), 546.0 / 636.0, 0.005);
        EXPECT_LT(frame.width(), 546);
    }
}

}  // namespace

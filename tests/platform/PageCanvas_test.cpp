/*
 * Prints pages through the real print run into a PDF file and reads the file back to see where the
 * words landed and which fonts it holds. A test first queues the answer of the print dialog, a
 * file path or an empty string to cancel, then hands printPages a function that draws on the
 * canvas. The last test measures the fonts directly, without printing.
 */
#include "PdfText.h"
#include "TestEnvironment.h"
#include "platform/printjob/pages/PrintFonts.h"
#include "platform/printjob/PagedPrintRun.h"
#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

using testing_support::pdfWords;
using testing_support::PdfWord;
using testing_support::recorder;

struct FontCase {
    const char* name;     // as the printouts name it
    const char* pdfFont;  // the installed font that prints it
    bool fixedWidth;      // printed 7 points a character at size 12
};

// Arial and Lucida Grande print with the same installed font, so the five names need four fonts in
// the file.
const FontCase kFonts[] = {
    {"Monaco", "DejaVuSansMono", true},
    {"Courier", "LiberationMono", true},
    {"Arial", "LiberationSans", false},
    {"Times", "LiberationSerif", false},
    {"Lucida Grande", "LiberationSans", false},
};

// Gives the first word with exactly this text, or nullptr. The pointer leads into the caller's
// vector and holds no longer than that does.
const PdfWord* findWord(const QVector<PdfWord>& words, const QString& text) {
    for (const PdfWord& word : words)
        if (word.text == text) return &word;
    return nullptr;
}

TEST(PageCanvas, PrintsEachFontAtItsBaselineAndPlaceEmbedded) {
    const QString pdf = testing_support::dataHome() + "/canvas.pdf";
    recorder().printAnswers << pdf;
    const auto draw = [](platform::PageCanvas& canvas) {
        canvas.setTextSize(12);
        double y = 110;
        for (const FontCase& font : kFonts) {
            canvas.setTextFont(font.name);
            // The baseline is part of the text, so each word is unique and can be found again:
            // Left110, Left127 and on to Left178. The checking loop must therefore start at 110
            // and step by 17 as this one does.
            canvas.drawString(QStringLiteral("Left%1").arg(y), 25, y);
            const QString right = QStringLiteral("Right%1").arg(y);
            // Set flush right by its measured width, so the check that it ends at 470 also tests
            // that stringWidth agrees with what is printed.
            canvas.drawString(right, 470 - canvas.stringWidth(right), y);
            y += 17;
        }
        canvas.setTextFont("Lucida Grande");
        // The last argument is the width the text is squeezed into; y is 195 here, one step below
        // the last font.
        canvas.drawString("Narrowed ", 25, y, 30);
        canvas.setTextSize(24);
        canvas.drawString("Title", 215, 20);
        canvas.nextPage();
        canvas.drawString("Second", 25, 115);
    };
    ASSERT_EQ(platform::printPages("Canvas", draw), platform::PrintResult::Printed);

    const QVector<PdfWord> words = pdfWords(pdf);
    double y = 110;
    for (const FontCase& font : kFonts) {
        SCOPED_TRACE(font.name);
        const PdfWord* left = findWord(words, QStringLiteral("Left%1").arg(y));
        const PdfWord* right = findWord(words, QStringLiteral("Right%1").arg(y));
        ASSERT_TRUE(left && right);
        EXPECT_NEAR(left->xMin, 25, 0.1);
        EXPECT_NEAR(right->xMax, 470, 0.1);
        // The baseline must run through the word's box, with the greater part above it.
        EXPECT_LT(left->yMin, y);
        EXPECT_GT(left->yMax, y);
        EXPECT_LT(left->yMax - y, 4.5);  // the descent of a 12-point font
        if (font.fixedWidth) {
            // Left110 and its fellows have 7 characters of 7 points each, 49 points in all.
            EXPECT_NEAR(left->xMax - left->xMin, 7 * 7, 0.1);
        }
        y += 17;
    }
    const PdfWord* narrowed = findWord(words, "Narrowed");
    ASSERT_TRUE(narrowed);
    EXPECT_NEAR(narrowed->xMax - narrowed->xMin, 30, 0.5);  // the blank at its end takes no room
    const PdfWord* title = findWord(words, "Title");
    ASSERT_TRUE(title);
    EXPECT_NEAR(title->xMin, 215, 0.1);
    EXPECT_GT(title->yMax - title->yMin, 24);
    const PdfWord* second = findWord(words, "Second");
    ASSERT_TRUE(second);
    // Pages count from 0 in the words read back.
    EXPECT_EQ(second->page, 1);
    EXPECT_EQ(testing_support::pdfPageCount(pdf), 2);

    const QVector<testing_support::PdfFont> fonts = testing_support::pdfFonts(pdf);
    for (const FontCase& font : kFonts) {
        const auto found =
            std::find_if(fonts.begin(), fonts.end(), [&](const auto& f) { return f.name == font.pdfFont; });
        ASSERT_NE(found, fonts.end()) << font.pdfFont;
        EXPECT_TRUE(found->embedded) << font.pdfFont;
    }
}

// An empty path stands for Cancel, and the dialog is still counted as shown once.
TEST(PageCanvas, CancelledDialogPrintsNothing) {
    recorder().printAnswers << QString();
    EXPECT_EQ(platform::printPages("Cancelled", [](platform::PageCanvas&) {}), platform::PrintResult::Cancelled);
    EXPECT_EQ(recorder().printDialogs, 1);
}

TEST(PrintFonts, OneInstalledStandInPerNameWithTheWidthsTheLayoutsCountWith) {
    struct Case {
        const char* name;
        const char* family;
        double digitWidth;  // of "0" at size 12, as printed
    };
    // "courier" in small letters finds the same font as "Courier" would, and "System" prints with
    // the sans serif one.
    const Case cases[] = {
        {"Arial", "Liberation Sans", 6.674},     {"courier", "Liberation Mono", 7},
        {"Times", "Liberation Serif", 6},        {"Monaco", "DejaVu Sans Mono", 7},
        {"Lucida Grande", "Liberation Sans", 6.674}, {"System", "Liberation Sans", 6.674},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::printFontFamily(c.name), c.family) << c.name;
        const platform::PrintedFont font(c.name, 12, false, false);
        // QFontInfo tells the font really in use, so a family that is not installed fails here
        // even if its name was asked for correctly.
        EXPECT_EQ(QFontInfo(font.font()).family(), c.family) << c.name;
        // Ten digits together make a small error in one of them visible: 66.74 points for Arial,
        // with 0.2 allowed.
        EXPECT_NEAR(font.width("0000000000"), 10 * c.digitWidth, 0.2) << c.name;
    }
}

}  // namespace

#include "PdfText.h"
#include "TestEnvironment.h"
#include "platform/printing/PageCanvas.h"
#include "platform/printing/PrintFonts.h"
#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

using testing_support::pdfWords;
using testing_support::PdfWord;
using testing_support::recorder;

struct FontCase {
    const char* name;     // as the printouts name it
    const char* pdfFont;  // the installed font that prints it
    double advance;       // of one character at size 12, for the fixed-width ones
};

const FontCase kFonts[] = {
    {"Monaco", "DejaVuSansMono", 7.224},
    {"Courier", "LiberationMono", 7.2},
    {"Arial", "LiberationSans", 0},
    {"Times", "LiberationSerif", 0},
    {"Lucida Grande", "DejaVuSans", 0},
};

const PdfWord* findWord(const QVector<PdfWord>& words, const QString& text) {
    for (const PdfWord& word : words)
        if (word.text == text) return &word;
    return nullptr;
}

TEST(PageCanvas, PrintsEachFontAtItsBaselineAndPlaceEmbedded) {
    const QString pdf = testing_support::dataHome() + "/canvas.pdf";
    recorder().printAnswers << pdf;
    std::unique_ptr<platform::PageCanvas> canvas = platform::openPrinterDialog();
    ASSERT_TRUE(canvas);
    canvas->setTextSize(12);
    double y = 110;
    for (const FontCase& font : kFonts) {
        canvas->setTextFont(font.name);
        canvas->drawString(QStringLiteral("Left%1").arg(y), 25, y);
        const QString right = QStringLiteral("Right%1").arg(y);
        canvas->drawString(right, 470 - canvas->stringWidth(right), y);
        y += 17;
    }
    canvas->setTextFont("Lucida Grande");
    canvas->setTextSize(24);
    canvas->drawString("Title", 215, 20);
    canvas->nextPage();
    canvas->drawString("Second", 25, 115);
    canvas.reset();

    const QVector<PdfWord> words = pdfWords(pdf);
    y = 110;
    for (const FontCase& font : kFonts) {
        SCOPED_TRACE(font.name);
        const PdfWord* left = findWord(words, QStringLiteral("Left%1").arg(y));
        const PdfWord* right = findWord(words, QStringLiteral("Right%1").arg(y));
        ASSERT_TRUE(left && right);
        EXPECT_NEAR(left->xMin, 25, 0.1);
        EXPECT_NEAR(right->xMax, 470, 0.1);
        EXPECT_LT(left->yMin, y);
        EXPECT_GT(left->yMax, y);
        EXPECT_LT(left->yMax - y, 4.5);  // the descent of a 12-point font
        if (font.advance > 0) {
            EXPECT_NEAR(left->xMax - left->xMin, 7 * font.advance, 0.1);
        }
        y += 17;
    }
    const PdfWord* title = findWord(words, "Title");
    ASSERT_TRUE(title);
    EXPECT_NEAR(title->xMin, 215, 0.1);
    EXPECT_GT(title->yMax - title->yMin, 24);
    const PdfWord* second = findWord(words, "Second");
    ASSERT_TRUE(second);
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

TEST(PageCanvas, CancelledDialogPrintsNothing) {
    recorder().printAnswers << QString();
    EXPECT_FALSE(platform::openPrinterDialog());
    EXPECT_EQ(recorder().printDialogs, 1);
}

TEST(PrintFonts, OneInstalledStandInPerName) {
    const std::pair<const char*, const char*> cases[] = {
        {"Arial", "Liberation Sans"},  {"courier", "Liberation Mono"}, {"Times", "Liberation Serif"},
        {"Monaco", "DejaVu Sans Mono"}, {"Lucida Grande", "DejaVu Sans"}, {"System", "DejaVu Sans"},
    };
    for (const auto& [name, family] : cases) {
        EXPECT_EQ(platform::printFontFamily(name), family) << name;
        EXPECT_EQ(QFontInfo(platform::printFont(name, 12, false, false)).family(), family) << name;
    }
}

}  // namespace

// A printed line's price keeps all its decimals where it has more than two, so that it and the
// amount beside it add up, on every layout of an invoice and an estimate: read back from the PDF,
// each price stands whole at the right edge of its column, a long one narrowed into it, and no
// text touches another or a rule.
#include "PdfText.h"
#include "PrintClashes.h"
#include "PrintingFixture.h"
#include "printing/DocumentPrinting.h"
#include <QFile>
#include <string>
#include <vector>

namespace printing_testing {
namespace {

using printing::PageLayout;
using testing_support::PdfWord;

struct PricedLine {
    double price;
    double quantity;
    const char* printedPrice;
    const char* printedAmount;  // untaxed, at a rate of 0
};

const PricedLine kLines[] = {
    {1.006, 1000, "1.006", "1,006.00"},
    {0.337, 3, "0.337", "1.01"},
    {1234.5678, 2, "1,234.5678", "2,469.14"},
    {2, 1, "2.00", "2.00"},
    {1234.5, 1, "1,234.50", "1,234.50"},
    {0.000001, 1000000, "0.000001", "1.00"},
    {123456789.12345678, 1, "123,456,789.12345678", "123,456,789.12"},
};

constexpr int kTableTop = 270;
constexpr int kTableBottom = 650;
constexpr int kFirstBaseline = 290;
constexpr int kRowStep = 20;
constexpr double kPriceRight = 433;
constexpr double kPriceRateRule = 435;
constexpr double kTotalsRule = 477;

class PrintedPrices : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        addInvoice(1001, 2);
        addEstimate(1001, 2);
        for (const PricedLine& line : kLines) {
            addInvoiceLine(1001, "Line", line.price, line.quantity, 0);
            addEstimateLine(1001, "Line", line.price, line.quantity, 0);
        }
    }
};

// The words of each line row between two rules, left to right, joined by spaces.
std::vector<std::string> rowTexts(const QVector<PdfWord>& words, double leftRule, double rightRule) {
    std::vector<std::string> texts;
    for (int row = 0; row < int(std::size(kLines)); ++row) {
        const double baseline = kFirstBaseline + kRowStep * row;
        QStringList found;
        for (const PdfWord& word : words)
            if (word.page == 0 && word.yMin < baseline && word.yMax > baseline && word.xMin > leftRule &&
                word.xMax < rightRule)
                found << word.text;
        texts.push_back(found.join(' ').toStdString());
    }
    return texts;
}

TEST_F(PrintedPrices, StandWholeBesideTheirAmountsOnEveryLayout) {
    std::vector<std::string> prices, amounts;
    for (const PricedLine& line : kLines) {
        prices.push_back(line.printedPrice);
        amounts.push_back(line.printedAmount);
    }
    const QString pdf = testing_support::dataHome() + "/document.pdf";
    for (const auto& [kind, quantityPriceRule] :
         {std::pair{app::Document::Invoice, 375}, {app::Document::Estimate, 365}}) {
        for (const PageLayout layout : {PageLayout::Standard, PageLayout::WithLogo, PageLayout::Letterhead}) {
            SCOPED_TRACE(QString("document %1 layout %2").arg(int(kind)).arg(int(layout)).toStdString());
            const platform::RecordingCanvas canvas = drawn(stored(kind, 1001), layout);
            const QStringList clashes = testing_support::printClashes(canvas);
            EXPECT_TRUE(clashes.isEmpty()) << clashes.join('\n').toStdString();

            QFile::remove(pdf);
            testing_support::recorder().printAnswers = QStringList{pdf};
            printing::printDocument(kind, layout, 1001);
            const QStringList printed = testing_support::pdfClashes(pdf, canvas);
            EXPECT_TRUE(printed.isEmpty()) << printed.join('\n').toStdString();

            const QVector<PdfWord> words = testing_support::pdfWords(pdf);
            EXPECT_EQ(rowTexts(words, quantityPriceRule, kPriceRateRule), prices);
            EXPECT_EQ(rowTexts(words, kTotalsRule, 565), amounts);
            for (const PdfWord& word : words) {
                if (word.page == 0 && word.xMin > quantityPriceRule && word.xMax < kPriceRateRule &&
                    word.yMin > kTableTop && word.yMax < kTableBottom) {
                    EXPECT_NEAR(word.xMax, kPriceRight, 0.25) << word.text.toStdString() << " is right-aligned";
                }
            }
        }
    }
}

}  // namespace
}  // namespace printing_testing

#include "PdfText.h"
#include "TestEnvironment.h"
#include "platform/printing/PrintPages.h"
#include "platform/printing/PrintedPage.h"
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using testing_support::recorder;

TEST(PrintedPage, APrintoutTakesTheLocalesPaperAndTheDocumentsName) {
    const std::pair<QLocale, const char*> cases[] = {{QLocale("en_US"), "letter"},
                                                     {QLocale("de_DE"), "A4"},
                                                     {QLocale("en_GB"), "A4"}};
    for (const auto& [locale, paper] : cases) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        const QString pdf = testing_support::dataHome() + "/named.pdf";
        recorder().printAnswers << pdf;
        const auto draw = [](platform::PageCanvas& canvas) { canvas.drawString("Named", 25, 110); };
        ASSERT_EQ(platform::printPages("Invoice 1001", draw), platform::PrintResult::Printed);
        EXPECT_EQ(testing_support::pdfTitle(pdf), "Invoice 1001");
        const QString info = testing_support::runTool("pdfinfo", {pdf});
        const QRegularExpression size(QString("Page size:.*\\(%1\\)").arg(paper));
        EXPECT_TRUE(info.contains(size)) << info.toStdString();
    }
    QLocale::setDefault(QLocale("en_US"));
}

TEST(PrintedPage, APageMovesIntoThePrintableAreaOfAPrinterThatCannotPrintToTheEdge) {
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
        EXPECT_NEAR(words[0].xMin, 215 + shift.x(), 0.1);
        EXPECT_NEAR(words[0].yMax, 20 + shift.y(), 6);  // the baseline, with the descent below it
        EXPECT_GT(words[0].yMax, 20 + shift.y());
    }
}

}  // namespace

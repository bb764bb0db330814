// Every printout prints whole on each paper and orientation the print dialog offers: printed
// through the real print flow to PDF files and read back, every row, figure and total is there,
// every text and rule lies inside the page, and no text is printed below the floor; across the
// page, a text is as wide as its face at its size, or narrowed to fit its room where it is longer.
// A paper too small for that is refused.
#include "Gestures.h"
#include "PdfText.h"
#include "PdfTextSizes.h"
#include "ShownReport.h"
#include "PrintClashes.h"
#include "PrintedSizes.h"
#include "PrintingFixture.h"
#include "db/Database.h"
#include "help/RunRuvEvaz.h"
#include "help/RuvEvaz.h"
#include "platform/printjob/pages/PaperPlacement.h"
#include "printing/CompanyLogo.h"
#include "printing/DocumentPrinting.h"
#include "reports/ReportPage.h"
#include "reports/ReportWindow.h"
#include "reports/ReportWindows.h"
#include <QApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTextEdit>
#include <cmath>
#include <tuple>

namespace printing_testing {
namespace {

using printing::PageLayout;
using testing_support::PdfRule;
using testing_support::PdfWord;
using testing_support::recorder;

struct Paper {
    const char* name;
    QPageSize::PageSizeId id;
    QPageLayout::Orientation orientation;
    bool tooNarrowForTables = false;  // for a document's or a report's table at the floor

    QSizeF size() const {
        const QSizeF portrait = QPageSize(id).size(QPageSize::Point);
        return orientation == QPageLayout::Portrait ? portrait : portrait.transposed();
    }
};

const Paper kPapers[] = {
    {"LetterPortrait", QPageSize::Letter, QPageLayout::Portrait},
    {"LetterLandscape", QPageSize::Letter, QPageLayout::Landscape},
    {"A4Portrait", QPageSize::A4, QPageLayout::Portrait},
    {"A4Landscape", QPageSize::A4, QPageLayout::Landscape},
    {"A5Portrait", QPageSize::A5, QPageLayout::Portrait},
    {"A5Landscape", QPageSize::A5, QPageLayout::Landscape},
    {"B5Portrait", QPageSize::B5, QPageLayout::Portrait},
    {"B5Landscape", QPageSize::B5, QPageLayout::Landscape},
    {"LegalPortrait", QPageSize::Legal, QPageLayout::Portrait},
    {"LegalLandscape", QPageSize::Legal, QPageLayout::Landscape},
    {"ExecutivePortrait", QPageSize::Executive, QPageLayout::Portrait},
    {"ExecutiveLandscape", QPageSize::Executive, QPageLayout::Landscape},
    {"A6Portrait", QPageSize::A6, QPageLayout::Portrait, true},
};

// Invoice 1001 and estimate 1001 carry the figures of the documents; invoices 1002 to 1060 fill
// the Register beyond a page of every paper, and to a page count of its own on every paper with
// fewer rows a page than Letter; twenty checks fill the ledger's Check Report.
constexpr int kInvoices = 60;
constexpr int kChecks = 20;
const QString kChecksTotal = QStringLiteral("21,050.00");  // 20 × 1,000 + (1 + ... + 20) × 5

enum class Printout { InvoiceStandard, InvoiceWithLogo, InvoiceLetterhead, Estimate, Register, Ledger, HelpPage };

// Each printout on each paper is a test of its own.
using Cell = std::tuple<Printout, Paper>;

std::string cellName(const ::testing::TestParamInfo<Cell>& info) {
    const char* names[] = {"InvoiceStandard", "InvoiceWithLogo", "InvoiceLetterhead", "Estimate",
                           "Register",        "Ledger",          "HelpPage"};
    return std::string(names[int(std::get<0>(info.param))]) + "_" + std::get<1>(info.param).name;
}

QSizeF pageSize(const QString& pdf) {
    static const QRegularExpression size(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)");
    const QRegularExpressionMatch found = size.match(testing_support::runTool("pdfinfo", {pdf}));
    return {found.captured(1).toDouble(), found.captured(2).toDouble()};
}

QStringList wordsOf(const QString& text) { return text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts); }

// What the first multiset holds that the second lacks.
QStringList missingFrom(const QStringList& expected, const QStringList& found) {
    QHash<QString, int> left;
    for (const QString& word : found) ++left[word];
    QStringList missing;
    for (const QString& word : expected)
        if (left[word]-- <= 0) missing << word;
    return missing;
}

QStringList texts(const QVector<PdfWord>& words) {
    QStringList found;
    for (const PdfWord& word : words) found << word.text;
    return found;
}

// The texts and rules that reach past the page. A word's box is as high as its font: above
// the capitals it keeps room for accents, which a title at the top may reach past the page with.
QStringList outsidePage(const QVector<PdfWord>& words, const QVector<PdfRule>& rules, const QRectF& page) {
    QStringList outside;
    for (const PdfWord& word : words)
        if (!page.contains(QRectF(QPointF(word.xMin, word.yMin + (word.yMax - word.yMin) / 10),
                                  QPointF(word.xMax, word.yMax))))
            outside << QString("page %1: \"%2\" at %3 %4 to %5 %6")
                           .arg(word.page + 1)
                           .arg(word.text)
                           .arg(word.xMin)
                           .arg(word.yMin)
                           .arg(word.xMax)
                           .arg(word.yMax);
    for (const PdfRule& rule : rules)
        if (!page.contains(rule.stroke))
            outside << QString("page %1: a rule from %2 %3 to %4 %5")
                           .arg(rule.page + 1)
                           .arg(rule.stroke.left())
                           .arg(rule.stroke.top())
                           .arg(rule.stroke.right())
                           .arg(rule.stroke.bottom());
    return outside;
}

QRectF unitedRules(const QVector<PdfRule>& rules) {
    QRectF united;
    for (const PdfRule& rule : rules) united = united.united(rule.stroke);
    return united;
}

// The words of each printed line: those of a page whose boxes stand at the same height, give or
// take what sets one font's box apart from another's (rows stand 17 points apart).
QList<QStringList> printedLines(const QVector<PdfWord>& words) {
    QList<QStringList> lines;
    QList<std::pair<int, double>> middles;
    for (const PdfWord& word : words) {
        const double middle = (word.yMin + word.yMax) / 2;
        qsizetype line = 0;
        while (line < middles.size() &&
               (middles[line].first != word.page || std::abs(middles[line].second - middle) > 4))
            ++line;
        if (line == middles.size()) {
            middles.append({word.page, middle});
            lines.append(QStringList());
        }
        lines[line] << word.text;
    }
    return lines;
}

class EveryPaper : public PrintingTest, public ::testing::WithParamInterface<Cell> {
protected:
    static Printout printout() { return std::get<0>(GetParam()); }
    static Paper paper() { return std::get<1>(GetParam()); }

    void SetUp() override {
        PrintingTest::SetUp();
        addInvoice(1001, 2);
        addEstimate(1001, 2);
        for (const auto& add : {&addInvoiceLine, &addEstimateLine}) {
            add(1001, "Installation of the cabinets", 1234.56, 3, 0.06, 10);
            add(1001, "Annual support", 480, 12, 0.06, 0);
            add(1001, "Cable", 9.5, 100, 0, 0);
            // Prices printed with all their decimals, one of them narrowed to its column.
            add(1001, "Fasteners", 1.006, 1000, 0.06, 0);
            add(1001, "Hinges", 1234.5678, 2, 0.06, 0);
        }
        for (int number = 1002; number <= 1000 + kInvoices; ++number) {
            addInvoice(number, number % 2 ? 2 : 5, "2024-03-05 00:00:00", "77", "Net 30");
            addInvoiceLine(number, "Service", 100 + number % 100, 1, 0, 0);
        }
        execute("insert into tblLedgerProducts (productID, productName, active) values (1, 'Office Supplies', 'Yes')");
        for (int check = 1; check <= kChecks; ++check)
            execute("insert into tblLedgerTransaction (transactionID, Type, Amount, productID, Date, Description,"
                    " checkNumber, Additional) values (?, 'Check', ?, 1, '2024-03-05 00:00:00', ?, ?, 'extra')",
                    {100 + check, 1000 + 5 * check, QString("Paper order %1").arg(check), 500 + check});
        QImage logo(90, 60, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        ASSERT_TRUE(logo.save(db::logoFilePath(), "TIFF"));
    }

    // Prints the printout through its own Print, the dialog choosing `paper` and a PDF file.
    QString print(const Paper& paper) {
        const QString pdf = testing_support::dataHome() + "/printout.pdf";
        QFile::remove(pdf);
        recorder().paper = QPageSize(paper.id);
        recorder().orientation = paper.orientation;
        recorder().printAnswers = QStringList{pdf};
        switch (printout()) {
        case Printout::InvoiceStandard: printing::printInvoice(1001); break;
        case Printout::InvoiceWithLogo: printing::printInvoice2(1001); break;
        case Printout::InvoiceLetterhead: printing::printInvoice3(1001); break;
        case Printout::Estimate: printing::printEstimate(1001); break;
        case Printout::Register: testing_support::click(report(), "checkPrint"); break;
        case Printout::Ledger: testing_support::click(report(), "checkPrint"); break;
        case Printout::HelpPage: helpWindow()->BtnPrint_MouseDown(); break;
        }
        EXPECT_TRUE(recorder().printAnswers.isEmpty()) << "no print dialog";
        return pdf;
    }

    reports::ReportWindow* report() {
        const bool ledger = printout() == Printout::Ledger;
        return testing_support::shownReport(ledger ? reports::showReportCheck : reports::showReportRegister,
                                            ledger ? "reportCheck" : "reportRegister");
    }

    static help::RuvEvaz* helpWindow() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* help = qobject_cast<help::RuvEvaz*>(window)) return help;
        const QString guide = QStringLiteral(USER_GUIDE_DIR);
        help::RunRuvEvaz(guide, "Cobaltquill User Guide", guide + "/004-Invoice Tab.html", nullptr);
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* help = qobject_cast<help::RuvEvaz*>(window)) return help;
        return nullptr;
    }

    // The document drawn as its print dialog's Print draws it, laid out for `page`.
    static platform::RecordingCanvas document(Printout printout, QSizeF page) {
        const bool estimate = printout == Printout::Estimate;
        const PageLayout layout = printout == Printout::InvoiceWithLogo     ? PageLayout::WithLogo
                                  : printout == Printout::InvoiceLetterhead ? PageLayout::Letterhead
                                                                            : PageLayout::Standard;
        platform::RecordingCanvas canvas(page);
        printing::drawDocumentPages(canvas, stored(estimate ? app::Document::Estimate : app::Document::Invoice, 1001),
                                    layout, printing::companyLogo());
        return canvas;
    }

    // Every text of the document as the locale's own paper shows it, each word as often.
    static QStringList documentWords(Printout printout) {
        QStringList words;
        for (const platform::RecordingCanvas::Text& text : document(printout, {612, 792}).texts)
            words << wordsOf(text.text);
        return words;
    }

    // Each text's size and width, against what the printout drew on `canvas`, laid out for the page.
    static void expectPrintedSizes(const QString& pdf, const platform::RecordingCanvas& canvas, QSizeF paper) {
        const QStringList faults =
            testing_support::printedSizeFaults(pdf, canvas, platform::placePage(canvas.pageSize(), paper, {}));
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }

    // The document stands whole: as on Letter where the page has room for it, otherwise scaled
    // down alike both ways and centred between the paper's sides, its item table shorter by whole
    // lines where the paper would print it below the floor, never on Letter or A4.
    static void expectPlacedWhole(const QVector<PdfRule>& rules, const Paper& paper) {
        const QRectF drawn = unitedRules(rules);
        const QRectF onLetter(QPointF(20, 120), QPointF(566, 731));
        const QSizeF page = paper.size();
        if (page.width() - 20 >= onLetter.right() && page.height() - 20 >= onLetter.bottom()) {
            EXPECT_NEAR(drawn.left(), onLetter.left(), 0.1);
            EXPECT_NEAR(drawn.right(), onLetter.right(), 0.1);
            EXPECT_NEAR(drawn.bottom(), onLetter.bottom(), 0.1);
            return;
        }
        const double scale = drawn.width() / onLetter.width();
        const double droppedLines = (onLetter.height() - drawn.height() / scale) / 20;
        EXPECT_NEAR(droppedLines, std::round(droppedLines), 0.05);
        if (paper.id == QPageSize::Letter || paper.id == QPageSize::A4) {
            EXPECT_NEAR(droppedLines, 0, 0.05);
        }
        EXPECT_NEAR(drawn.left(), page.width() - drawn.right(), 0.5);
        EXPECT_GE(drawn.left(), 20 - 0.1);
        EXPECT_LE(drawn.bottom(), page.height() - 20 + 0.1);
    }

    // Each row the list shows, its printed cells on one line, and the total.
    static void expectEveryRow(const reports::ReportWindow* window, const QList<int>& printedColumns,
                               const QString& total, const QVector<PdfWord>& words) {
        const QList<QStringList> lines = printedLines(words);
        const platform::Listbox* list = window->reportList();
        for (int row = 0; row < list->listCount(); ++row) {
            QStringList cells;
            for (int column : printedColumns) cells << wordsOf(list->cell(row, column));
            const bool printed = std::any_of(lines.begin(), lines.end(),
                                             [&](const QStringList& line) { return missingFrom(cells, line).isEmpty(); });
            EXPECT_TRUE(printed) << "row " << row << ": " << cells.join(' ').toStdString();
        }
        EXPECT_TRUE(texts(words).contains(total)) << total.toStdString();
    }

    // The page's text, every letter in its order, an inch from the paper's edges, under a header
    // on every page. Lines of the pages before and after, which the file holds in the margins,
    // are clipped away there.
    static void expectWholeText(const QVector<PdfWord>& words, double height, int pages) {
        QString body;
        QStringList headers;
        for (const PdfWord& word : words) {
            if (word.yMax < 36)
                headers << word.text;
            else if (word.yMin > 72 - 0.5 && word.yMax < height - 72 + 0.5)
                body += word.text;
        }
        QString text = helpWindow()->findChild<QTextEdit*>("HelpView")->toPlainText();
        text.remove(QRegularExpression("\\s"));
        EXPECT_EQ(body.toStdString(), text.toStdString());
        for (int page = 1; page <= pages; ++page)
            EXPECT_TRUE(headers.contains(QString::number(page))) << "no header on page " << page;
    }
};

TEST_P(EveryPaper, PrintsWhole) {
    const QString pdf = print(paper());
    if (paper().tooNarrowForTables && printout() != Printout::HelpPage) {
        EXPECT_EQ(recorder().shown, QStringList{"The paper chosen is too small for this printout."});
        EXPECT_FALSE(QFile::exists(pdf));
        return;
    }
    EXPECT_GE(testing_support::smallestPdfTextSize(pdf), platform::kSmallestPrintedSize);
    const QSizeF size = pageSize(pdf);
    ASSERT_NEAR(size.width(), paper().size().width(), 1);
    ASSERT_NEAR(size.height(), paper().size().height(), 1);
    const QVector<PdfWord> words = testing_support::pdfWords(pdf);
    const QVector<PdfRule> rules = testing_support::pdfRules(pdf);
    const QStringList outside = outsidePage(words, rules, QRectF(QPointF(0, 0), size));
    EXPECT_TRUE(outside.isEmpty()) << outside.join('\n').toStdString();

    switch (printout()) {
    case Printout::Register:
    case Printout::Ledger: {
        const reports::ReportWindow* window = report();
        const bool ledger = printout() == Printout::Ledger;
        expectEveryRow(window, ledger ? QList<int>{0, 1, 2, 3, 4, 6} : QList<int>{0, 1, 2, 3, 4},
                       ledger ? kChecksTotal : window->totalText(), words);
        // Laid out again for the page, it reads as cleanly as on Letter.
        platform::RecordingCanvas canvas(reports::reportPageFor(platform::pageRoom(size, {})));
        window->printOn(canvas);
        EXPECT_EQ(testing_support::pdfPageCount(pdf), canvas.pages);
        QStringList clashes = testing_support::printClashes(canvas) + testing_support::pdfClashes(pdf, canvas);
        EXPECT_TRUE(clashes.isEmpty()) << clashes.join('\n').toStdString();
        expectPrintedSizes(pdf, canvas, size);
        break;
    }
    case Printout::HelpPage:
        expectWholeText(words, size.height(), testing_support::pdfPageCount(pdf));
        // Its text flows into the page, never narrowed.
        for (const testing_support::PdfTextSize& text : testing_support::pdfTextSizes(pdf))
            EXPECT_NEAR(text.width, text.size, 1e-4 * text.size) << "page " << text.page + 1;
        break;
    default: {
        const QStringList missing = missingFrom(documentWords(printout()), texts(words));
        EXPECT_TRUE(missing.isEmpty()) << missing.join(' ').toStdString();
        expectPlacedWhole(rules, paper());
        expectPrintedSizes(pdf, document(printout(), printing::documentPageFor(platform::pageRoom(size, {}))), size);
    }
    }
}

INSTANTIATE_TEST_SUITE_P(Printouts, EveryPaper,
                         ::testing::Combine(::testing::Values(Printout::InvoiceStandard, Printout::InvoiceWithLogo,
                                                              Printout::InvoiceLetterhead, Printout::Estimate,
                                                              Printout::Register, Printout::Ledger, Printout::HelpPage),
                                            ::testing::ValuesIn(kPapers)),
                         cellName);

}  // namespace
}  // namespace printing_testing

/*
 * Drives the report windows from rows written to the database through to printed pages, and checks
 * where each text and line lands. Some tests have a window print on a recording canvas and compare
 * exact drawing commands, fonts and coordinates. Others press the window's Print button and read
 * the words, fonts and page count back from the PDF file. The recorder stands between the two
 * sides: a test queues its answers to the print dialog before the click, then reads from it the
 * pages offered, the dialogs counted and the messages shown. Expected page counts and first rows
 * follow from the rows a page holds, 31 for the Register on its default page.
 */
#include "CanvasPages.h"
#include "PdfText.h"
#include "PrintDialogGestures.h"
#include "ReportsFixture.h"
#include "app/ConnectOrReport.h"
#include "db/Database.h"
#include "platform/printjob/dialogs/PrintDialog.h"
#include "platform/printjob/pages/RecordingCanvas.h"
#include "reports/ReportWindows.h"
#include <QFile>
#include <QLineEdit>

namespace reports_tests {
namespace {

using platform::RecordingCanvas;
using testing_support::pagesOf;
using reports::ReportWindow;

// What each page of the Register draws before its rows, in drawing order, since the test compares
// it with the start of the page's commands. The frame runs from 20 to 565 across and 95 to 650
// down, and the lines at 80, 150, 375 and 475 part its five columns.
const QStringList kRegisterFurniture = {
    "pen width 1",         "line 20 95 565 95",      "line 20 95 20 650",   "line 20 650 565 650",
    "line 565 650 565 95", "line 80 95 80 650",      "line 150 95 150 650", "line 375 95 375 650",
    "line 475 95 475 650", "font Lucida Grande",     "size 24",             "text 215 20 Invoice Register",
    "size 12",             "text 25 85 Invoice",     "text 90 85 Date",     "text 160 85 Customer",
    "text 385 85 Invoice Total", "text 485 85 Status"};

// Hangs below the frame under the Invoice Total column, 375 to 475 across. Its first line belongs
// to no other part of the page, so the tests look for that line alone to tell whether a page
// carries the total.
const QStringList kRegisterTotalBox = {"line 375 650 375 670", "line 375 670 475 670", "line 475 670 475 650"};

class ReportPrinting : public ReportsFixture {
protected:
    // Invoices 1001 on, the n-th with one line of n.00 for customer 1.
    static void addInvoices(int count, const QString& status = "Open") {
        // The customer is added even when count is 0, so an empty Register still has a customer in
        // its books.
        addCustomer(1, "Acme");
        for (int n = 1; n <= count; ++n) {
            addInvoice(1000 + n, "2024-01-05", 1, status);
            addInvoiceLine(1000 + n, 1, n);
        }
    }

    // Finds rows by their invoice number, the cell at x 25. The bounds are strict so that the
    // heading "Invoice", also at x 25 but on baseline 85, is not counted as a row.
    static QList<double> rowBaselines(const RecordingCanvas& canvas, int page) {
        QList<double> baselines;
        for (const RecordingCanvas::Text& text : canvas.texts)
            if (text.page == page && text.x == 25 && text.y > 85 && text.y < 650) baselines << text.y;
        return baselines;
    }
};

TEST_F(ReportPrinting, SeventyRowsFillThreePagesEachWithItsFurnitureAndTheTotalOnTheLast) {
    addInvoices(70);
    ReportWindow* window = open(reports::showReportRegister, "reportRegister");
    ASSERT_TRUE(window);
    // The invoices are for 1.00 to 70.00, and 70 × 71 / 2 is 2485.
    ASSERT_EQ(window->totalText(), "2,485.00");
    RecordingCanvas canvas;
    window->printOn(canvas);

    const QList<QStringList> pages = pagesOf(canvas);
    ASSERT_EQ(pages.size(), 3);
    // Only the start of each page is compared, as the rows that follow differ from page to page.
    for (const QStringList& page : pages) EXPECT_EQ(page.mid(0, kRegisterFurniture.size()), kRegisterFurniture);
    const QList<int> rowsPerPage = {31, 31, 8};
    // Rows start 5 lower on every page after the first. With 17 between rows, the 31st stands at
    // 110 + 30 × 17 = 620 on the first page and at 625 on the second, both above the frame's lower
    // edge at 650.
    const QList<double> firstBaseline = {110, 115, 115};
    for (int page = 0; page < 3; ++page) {
        const QList<double> baselines = rowBaselines(canvas, page);
        ASSERT_EQ(baselines.size(), rowsPerPage[page]) << page;
        for (int row = 0; row < baselines.size(); ++row) EXPECT_EQ(baselines[row], firstBaseline[page] + 17 * row);
    }
    // The first row: Monaco, the number, date and customer at their x, the total right-aligned at 470.
    EXPECT_EQ(pages[0].mid(kRegisterFurniture.size(), 6),
              (QStringList{"font Monaco", "text 25 110 1001", "text 90 110 1/5/2024", "text 160 110 Acme",
                           "text 442 110 1.00", "text 485 110 Open"}));
    for (int page = 0; page < 2; ++page) EXPECT_FALSE(pages[page].contains(kRegisterTotalBox[0]));
    // The total is measured on its plain number, "2485": 452 - 4 × 7.
    EXPECT_EQ(pages[2].mid(pages[2].size() - 6),
              (kRegisterTotalBox + QStringList{"font Monaco", "text 325 665 Total: ", "text 424 665 2,485.00"}));
}

TEST_F(ReportPrinting, APageEndsAfterItsThirtyFirstRowEvenWhenItIsTheLast) {
    // Pairs of row count and pages expected. 31 rows fill the first page exactly and still take a
    // second, which holds the total and no row; 32 put a single row there.
    const std::pair<int, int> cases[] = {{0, 1}, {31, 2}, {32, 2}};
    for (const auto& [count, pageCount] : cases) {
        SCOPED_TRACE(count);
        // Each pass starts over with the same customer and invoice numbers, so the rows of the
        // pass before have to go first.
        execute("delete from tblInvoiceItems");
        execute("delete from tblInvoices where invoiceNumber > 1000");
        execute("delete from tblCustomers where customerID > 0");
        addInvoices(count);
        ReportWindow* window = open(reports::showReportRegister, "reportRegister");
        ASSERT_TRUE(window);
        RecordingCanvas canvas;
        window->printOn(canvas);
        const QList<QStringList> pages = pagesOf(canvas);
        ASSERT_EQ(pages.size(), pageCount);
        EXPECT_EQ(rowBaselines(canvas, pageCount - 1).size(), count == 32 ? 1 : 0);
        EXPECT_TRUE(pages.last().contains(kRegisterTotalBox[0]));
        if (count == 0) {
            // The total is measured on its plain number here too: "0" is one character, so it
            // starts at 452 - 7 = 445.
            EXPECT_TRUE(pages.last().contains("text 445 665 0.00"));
        }
        window->close();
    }
}

TEST_F(ReportPrinting, VoidInvoicesKeepTheFontInEffectForTheirFirstCells) {
    // 32 invoices are one more than a page holds, so the second page has a row whose font can be
    // checked.
    addInvoices(32, "Void");
    ReportWindow* window = open(reports::showReportVoidInvoices, "reportVoidInvoices");
    ASSERT_TRUE(window);
    RecordingCanvas canvas;
    window->printOn(canvas);
    // Positions are matched exactly. Where no text stands at one, the empty name returned equals
    // none of the fonts expected, so a misplaced cell fails the check as well.
    const auto fontOf = [&](int page, double y, double x) {
        for (const RecordingCanvas::Text& text : canvas.texts)
            if (text.page == page && text.y == y && text.x == x) return text.font;
        return QString();
    };
    // The first cell of a page's first row is still in the font of the headings. By the second
    // row, on baseline 127, the font in effect is Arial.
    EXPECT_EQ(fontOf(0, 110, 25), "Lucida Grande");
    EXPECT_EQ(fontOf(0, 127, 25), "Arial");
    // The second invoice's total, "2.00", has four characters of 7 each and ends at 473, so it
    // starts at 445.
    EXPECT_EQ(fontOf(0, 127, 473 - 7 * 4), "Courier");
    EXPECT_EQ(fontOf(0, 127, 485), "Arial");
    // The second page draws its headings anew, so its first row, the 32nd invoice on baseline 115,
    // begins in their font again.
    EXPECT_EQ(fontOf(1, 115, 25), "Lucida Grande");
}

TEST_F(ReportPrinting, PrintButtonPrintsThePdfTheDialogAskedFor) {
    addInvoices(2);
    addInvoice(1003, "2024-01-06", 1, "Paid");
    addInvoiceLine(1003, 1, 1234.5);
    ReportWindow* window = open(reports::showReportRegister, "reportRegister");
    ASSERT_TRUE(window);
    const QString pdf = testing_support::dataHome() + "/register.pdf";
    testing_support::recorder().printAnswers << pdf;
    click(window, "checkPrint");

    const QVector<testing_support::PdfWord> words = testing_support::pdfWords(pdf);
    // Left end at x, baseline between the top and the descent of a font of `size`.
    const auto at = [&](const QString& text, double x, double baseline, double size = 12) {
        // At size 12 the word's lower edge may lie at most 3.6 below the baseline. That is far
        // less than the 17 between rows, so a word of the next row cannot pass for this one.
        for (const testing_support::PdfWord& word : words)
            if (word.text == text && std::abs(word.xMin - x) < 0.5 && word.yMin < baseline && word.yMax > baseline &&
                word.yMax - baseline < 0.3 * size)
                return true;
        return false;
    };
    EXPECT_TRUE(at("Invoice", 215, 20, 24));
    EXPECT_TRUE(at("Customer", 160, 85));
    EXPECT_TRUE(at("1001", 25, 110));
    EXPECT_TRUE(at("1/5/2024", 90, 127));
    // Eight characters of 7 each, ending at 470, start at 414. Invoice 1003 is the third row, on
    // baseline 110 + 2 × 17 = 144.
    EXPECT_TRUE(at("1,234.50", 470 - 7 * 8, 144));
    EXPECT_TRUE(at("Paid", 485, 144));
    EXPECT_TRUE(at("Total:", 325, 665));
    EXPECT_TRUE(at("1,237.50", 452 - 7 * 6, 665));  // measured on "1237.5"
    EXPECT_EQ(testing_support::pdfTitle(pdf), "Invoice Register");
    const QVector<testing_support::PdfFont> fonts = testing_support::pdfFonts(pdf);
    // The canvas records this report's fonts as Lucida Grande and Monaco, while the PDF holds the
    // two fonts named below, both embedded.
    EXPECT_EQ(fonts.size(), 2);
    for (const testing_support::PdfFont& font : fonts) {
        EXPECT_TRUE(font.name == "LiberationSans" || font.name == "DejaVuSansMono") << font.name.toStdString();
        EXPECT_TRUE(font.embedded);
    }
}

TEST_F(ReportPrinting, TheDialogOffersTheRegistersPagesAndPrintsTheRangeAskedForInItsOrder) {
    addInvoices(70);
    ReportWindow* window = open(reports::showReportRegister, "reportRegister");
    ASSERT_TRUE(window);
    // All 70 rows have to be in the list before Print is pressed, as the pages offered are counted
    // from them.
    ASSERT_EQ(window->reportList()->listCount(), 70);
    struct Case {
        int from, to;
        bool lastFirst;
        QList<int> firstRows;  // the first invoice number on each printed page
    };
    // Pages begin at rows 1, 32 and 63, hence 1001, 1032 and 1063. A range of 0 to 0 prints every
    // page.
    const Case cases[] = {{1, 1, false, {1001}}, {2, 3, true, {1063, 1032}}, {0, 0, true, {1063, 1032, 1001}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // Each case has a file of its own, named by its first page, so none can read the PDF of
        // the case before.
        const QString pdf = testing_support::dataHome() + QStringLiteral("/pages%1.pdf").arg(c.from);
        testing_support::recorder().printAnswers << pdf;
        testing_support::recorder().fromPage = c.from;
        testing_support::recorder().toPage = c.to;
        testing_support::recorder().lastPageFirst = c.lastFirst;
        click(window, "checkPrint");
        EXPECT_EQ(testing_support::recorder().offeredPages, 3);
        QList<int> firstRows;
        // The first row's baseline is 110 on page one and 115 on the others, and this band takes
        // in both. The words come in printed page order, which makes the list show the order of
        // the pages too.
        for (const testing_support::PdfWord& word : testing_support::pdfWords(pdf))
            if (std::abs(word.xMin - 25) < 0.5 && word.text.toInt() > 1000 && word.yMin < 115 && word.yMax > 110)
                firstRows << word.text.toInt();
        EXPECT_EQ(firstRows, c.firstRows);
        EXPECT_EQ(testing_support::pdfPageCount(pdf), c.firstRows.size());
    }
    EXPECT_TRUE(shown().isEmpty());
}

// The dialog offers the pages of the locale's Letter; the paper chosen lays the Register out
// again: as many rows a page as its height holds, and on paper too small for that, the pages of
// larger paper scaled down to it, unless that would print its text below the floor.
TEST_F(ReportPrinting, OtherPaperHoldsTheRowsItsPageHasRoomFor) {
    addInvoices(40);
    ReportWindow* window = open(reports::showReportRegister, "reportRegister");
    ASSERT_TRUE(window);
    struct Case {
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        QList<int> firstRows;  // the first invoice number on each page
    };
    // The steps between first rows give the rows a page holds: 15 on A5 landscape, 27 on Letter
    // landscape, 26 on A5 portrait and 21 on B6. An empty list means that the paper is refused.
    const Case cases[] = {
        {QPageSize::A5, QPageLayout::Landscape, {1001, 1016, 1031}},
        {QPageSize::Letter, QPageLayout::Landscape, {1001, 1028}},
        {QPageSize::A5, QPageLayout::Portrait, {1001, 1027}},
        {QPageSize::B6, QPageLayout::Portrait, {1001, 1022}},
        {QPageSize::A7, QPageLayout::Portrait, {}},
    };
    for (const Case& c : cases) {
        const QPageSize paper(c.paper);
        SCOPED_TRACE(paper.name().toStdString());
        const QString pdf = testing_support::dataHome() + "/register.pdf";
        // The path is the same for every paper, so the file of the pass before must go, or it
        // would be taken for this one's.
        QFile::remove(pdf);
        testing_support::recorder().printAnswers << pdf;
        testing_support::recorder().paper = paper;
        testing_support::recorder().orientation = c.orientation;
        click(window, "checkPrint");
        // 40 rows make two pages of 31 and 9 on Letter, whatever paper is then chosen.
        EXPECT_EQ(testing_support::recorder().offeredPages, 2);
        if (c.firstRows.isEmpty()) {
            // The loop clears no messages and the refused paper comes last, so a message about an
            // earlier paper would show up here too.
            EXPECT_EQ(shown(), QStringList{"The paper chosen is too small for this printout."});
            EXPECT_FALSE(QFile::exists(pdf));
            continue;
        }
        // Must stop the test on a mismatch, since the page of each word is used below as an index
        // into a list of this length.
        ASSERT_EQ(testing_support::pdfPageCount(pdf), c.firstRows.size());
        // 2000 is above every invoice number here, so the first number found on a page replaces
        // it.
        QList<int> firstRows(c.firstRows.size(), 2000);
        QList<int> rows;
        for (const testing_support::PdfWord& word : testing_support::pdfWords(pdf)) {
            // Dates and amounts are skipped: "1/5/2024" is longer than four characters, and "1.00"
            // does not read as a whole number.
            if (word.text.size() != 4 || word.text.toInt() <= 1000) continue;
            firstRows[word.page] = std::min(firstRows[word.page], word.text.toInt());
            rows << word.text.toInt();
        }
        EXPECT_EQ(firstRows, c.firstRows);
        EXPECT_EQ(rows.size(), 40);
    }
}

// The dialog opens with the 17 pages the Register takes on Letter; on A5 landscape, chosen in the
// dialog, it takes 34, 15 rows a page and the total on the last. A range reaches that far and no
// further, and "from" typed alone, "to" left at the 17 proposed, reaches the total.
TEST_F(ReportPrinting, ARangeReachesTheLastPageOfThePaperChosenInTheDialog) {
    addInvoices(500);
    ReportWindow* window = open(reports::showReportRegister, "reportRegister");
    ASSERT_TRUE(window);
    ASSERT_EQ(window->totalText(), "125,250.00");
    testing_support::recorder().showRealPrintDialog = true;
    struct Case {
        int from, to;  // to 0: left at the count proposed
        int pages;
        int firstRow;  // the first invoice printed
        QStringList shown;
    };
    // On 34 pages of 15 rows, the last starts at 33 × 15 + 1 = 496, invoice 1496. From page 3 to
    // the end is 32 pages, beginning with row 31, invoice 1031. Had "to" stayed at 17, that case
    // would print only 15 pages.
    const Case cases[] = {{34, 34, 1, 1496, {}}, {35, 40, 0, 0, {"The printout has 34 pages."}}, {3, 0, 32, 1031, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 to %2").arg(c.from).arg(c.to).toStdString());
        const QString pdf = testing_support::dataHome() + "/last.pdf";
        QFile::remove(pdf);
        testing_support::recorder().shown.clear();
        // Made before the click, because the dialog opens and is answered while the click runs.
        // The paper is chosen before the range is typed, as the case is about a count proposed for
        // other paper.
        const testing_support::PrintDialogAnswer answer([&](platform::PrintDialog* dialog) {
            dialog->findChild<QLineEdit*>("filename")->setText(pdf);
            testing_support::choosePaper(dialog, "A5", "landscape");
            if (c.to == 0)
                testing_support::typeFrom(dialog, c.from);
            else
                testing_support::typeRange(dialog, c.from, c.to);
            dialog->accept();
        });
        click(window, "checkPrint");
        EXPECT_EQ(testing_support::recorder().offeredPages, 17);
        EXPECT_EQ(shown(), c.shown);
        if (!c.shown.isEmpty()) {
            EXPECT_FALSE(QFile::exists(pdf));
            continue;
        }
        ASSERT_EQ(testing_support::pdfPageCount(pdf), c.pages);
        int firstRow = 2000;
        QStringList last;
        for (const testing_support::PdfWord& word : testing_support::pdfWords(pdf)) {
            if (word.page == 0 && word.text.size() == 4 && word.text.toInt() > 1000)
                firstRow = std::min(firstRow, word.text.toInt());
            if (word.page == c.pages - 1) last << word.text;
        }
        EXPECT_EQ(firstRow, c.firstRow);
        // Both cases that print end on page 34, so the last invoices and the total must stand on
        // the last page of the file.
        for (const char* end : {"1497", "1500", "125,250.00"}) EXPECT_TRUE(last.contains(end)) << end;
    }
}

TEST_F(ReportPrinting, NothingIsPrintedWhenTheDatabaseIsMissingOrTheDialogCancelled) {
    addInvoices(1);
    ReportWindow* window = open(reports::showReportRegister, "reportRegister");
    ASSERT_TRUE(window);
    const QString pdf = testing_support::dataHome() + "/none.pdf";
    // An empty answer stands for a cancelled dialog: it is opened and counted, but names no file.
    testing_support::recorder().printAnswers << QString();
    click(window, "checkPrint");
    EXPECT_EQ(testing_support::recorder().printDialogs, 1);

    ASSERT_TRUE(QFile::remove(db::databaseFilePath()));
    testing_support::recorder().printAnswers << pdf;
    click(window, "checkPrint");
    EXPECT_EQ(shown(), QStringList{app::kConnectIssue});
    // The count is still 1 from the cancelled dialog: without the database, the user is told so
    // and no second dialog opens.
    EXPECT_EQ(testing_support::recorder().printDialogs, 1);
    EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace
}  // namespace reports_tests

// The Print button of the real Invoice tab, printed to PDF files and read back.
#include "Gestures.h"
#include "PdfText.h"
#include "PrintingFixture.h"
#include "app/TabPanel.h"
#include "db/Database.h"
#include "mainwindow/ApplicationWiring.h"
#include "mainwindow/MainWindow.h"
#include "printing/LayoutChoice.h"
#include <QToolButton>
#include <cmath>

namespace printing_testing {
namespace {

using testing_support::PdfWord;

// Works the real main window as a user would: it fills in the Invoice tab, presses Print and reads
// the resulting PDF back. The helpers type and click by control name, and print() queues the
// answer to the print dialog before it presses the button. Invoices are stored through the tab
// itself, so a test covers the path from the entry fields through the database to the page.
// wordAt() then checks that a word stands where the layout puts it.
class PrintButton : public PrintingTest {
protected:
    void SetUp() override {
        mainwindow::wireApplication();
        PrintingTest::SetUp();
        window = mainwindow::MainWindow::instance();
        platform::showInFront(window);
        window->tabPanel(app::kTabPanelName)->setValue(app::InvoicePage);
    }

    void type(const char* field, const QString& text) { testing_support::type(window, field, text); }
    void click(const char* control) { testing_support::click(window, control); }
    void chooseCustomer(const QString& company) { testing_support::choose(window->popup("customer"), company); }
    // Adds the line to the invoice on screen only; it is stored when the invoice is saved, by
    // invoiceSave or by Print.
    void addLine(const QString& description, const QString& price, const QString& quantity,
                 const QString& discount = "0") {
        type("txtDescription", description);
        type("txtPrice", price);
        type("txtQuantity", quantity);
        type("txtDiscount", discount);
        click("invoiceAddItem");
    }
    void arrowDown() {
        testing_support::click(window->arrows("invoiceNavigate")->findChild<QToolButton*>("down"));
    }
    // Presses Print and answers the print dialog with a PDF file; its words, none when no
    // dialog was shown.
    QVector<PdfWord> print() {
        const QString pdf = testing_support::dataHome() + "/invoice.pdf";
        testing_support::recorder().printAnswers = QStringList{pdf};
        // Reset before each press, so that the count tells whether this press got as far as the
        // dialog.
        testing_support::recorder().printDialogs = 0;
        click("PushButton9");
        // The path is the same for every print, so without this check the file of an earlier press
        // could be read as the result of this one.
        if (testing_support::recorder().printDialogs == 0) return {};
        return testing_support::pdfWords(pdf);
    }
    QString shownNumber() const { return window->label("txtInvoiceNumber")->text(); }

    mainwindow::MainWindow* window = nullptr;
};

// A word whose left end is at x and whose box holds the baseline of a font of `size`.
bool wordAt(const QVector<PdfWord>& words, const QString& text, double x, double baseline, double size = 12) {
    // The box must reach from above the baseline to a little below it, with y growing downwards.
    // At baseline 310 and size 12 its lower edge must lie between 310 and 314.2, which rules out
    // the boxes of much larger text. Sideways 0.6 is allowed for rounding.
    for (const PdfWord& word : words)
        if (word.text == text && std::abs(word.xMin - x) < 0.6 && word.yMin < baseline && word.yMax > baseline &&
            word.yMax - baseline < 0.35 * size)
            return true;
    return false;
}

TEST_F(PrintButton, PrintsAChangedStoredInvoiceByItsOwnNumberWithTextsInPlaceAndFontsEmbedded) {
    // Three invoices are stored so that the one printed, 1001, is not the newest.
    for (const char* description : {"First", "Second", "Third"}) {
        chooseCustomer("Beta");
        addLine(description, "5", "1");
        click("invoiceSave");
    }
    arrowDown();
    arrowDown();
    arrowDown();
    // Stops the test here if the arrows led elsewhere, since everything below relies on 1001 being
    // shown.
    ASSERT_EQ(shownNumber(), "1001");
    addLine("Widget", "10", "2", "1");  // unsaved

    const QVector<PdfWord> words = print();
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    EXPECT_EQ(shownNumber(), "1001");
    // Print has stored the new line with the invoice it belongs to, after the existing one.
    EXPECT_EQ(query("select description from tblInvoiceItems where invoiceNumber = 1001 order by lineID"),
              (QVariantList{"First", "Widget"}));
    EXPECT_FALSE(app::state().hasUnsavedChanges(app::Document::Invoice));

    EXPECT_TRUE(wordAt(words, "Invoice", 466, 20));
    EXPECT_TRUE(wordAt(words, "1001", 471, 35));
    EXPECT_TRUE(wordAt(words, "Marovane", 20, 20, 16));
    EXPECT_TRUE(wordAt(words, "Bill", 33.3, 144));  // after the caption's leading blank
    EXPECT_TRUE(wordAt(words, "Beta", 25, 165));
    EXPECT_TRUE(wordAt(words, "First", 25, 290));
    EXPECT_TRUE(wordAt(words, "Widget", 25, 310));
    EXPECT_TRUE(wordAt(words, "10.00", 398, 310));
    EXPECT_TRUE(wordAt(words, "0.06", 452, 310, 10));
    // 10 times 2 less the discount of 1 is 19, and 6 percent tax makes it 20.14. The first line
    // comes to 5.30 in the same way.
    EXPECT_TRUE(wordAt(words, "20.14", 528, 310));
    EXPECT_TRUE(wordAt(words, "Net", 25, 685));  // the terms stored with the invoice
    EXPECT_TRUE(wordAt(words, "Amount", 397, 725));
    EXPECT_TRUE(wordAt(words, "25.44", 528, 725));  // 5.30 + 20.14
    // The lines of the other two invoices must not appear. The test for an empty list is needed
    // because a page without words would pass that check too.
    EXPECT_FALSE(words.isEmpty() || std::any_of(words.begin(), words.end(), [](const PdfWord& w) {
                     return w.text == "Second" || w.text == "Third";
                 }));

    const QString pdf = testing_support::dataHome() + "/invoice.pdf";
    EXPECT_EQ(testing_support::pdfTitle(pdf), "Invoice 1001");
    QStringList fonts;
    for (const testing_support::PdfFont& font : testing_support::pdfFonts(pdf)) {
        EXPECT_TRUE(font.embedded) << font.name.toStdString();
        fonts << font.name;
    }
    // Neither repeats nor the order in which the PDF lists its fonts matter to the comparison.
    fonts.removeDuplicates();
    fonts.sort();
    EXPECT_EQ(fonts,
              (QStringList{"LiberationMono", "LiberationSans", "LiberationSans-Bold", "LiberationSans-BoldItalic"}));
}

TEST_F(PrintButton, ANewInvoiceIsSavedLoadedBackAndPrintedUnderItsNumber) {
    chooseCustomer("Alpha");
    addLine("Fresh", "3", "2");
    const QVector<PdfWord> words = print();
    // The tab itself now shows the saved number, not just the printed page.
    EXPECT_EQ(shownNumber(), "1001");
    EXPECT_EQ(query("select count(*) from tblInvoices where invoiceNumber = 1001"), QVariantList{1});
    EXPECT_TRUE(wordAt(words, "1001", 471, 35));
    EXPECT_TRUE(wordAt(words, "Fresh", 25, 290));
}

TEST_F(PrintButton, NothingIsPrintedForAnInvoiceThatIsNotSaved) {
    print();  // a new invoice, untouched
    EXPECT_EQ(shown(), QStringList{printing::kSaveInvoiceFirst});
    EXPECT_EQ(testing_support::recorder().printDialogs, 0);

    shown().clear();
    chooseCustomer("Alpha");
    addLine("Unfinished", "3", "2");
    // Taking the customer away again leaves an invoice with changes that the tab refuses to save.
    chooseCustomer("Select...");
    print();
    // This is the tab's own reason for refusing; the Print command adds no second message.
    EXPECT_EQ(shown(), QStringList{"Please select a customer to invoice."});
    EXPECT_EQ(testing_support::recorder().printDialogs, 0);
    // New invoices get numbers from 1001 here, so this count would include one stored by mistake.
    EXPECT_EQ(scalar("select count(*) from tblInvoices where invoiceNumber > 1000"), 0);
    EXPECT_TRUE(app::state().hasUnsavedChanges(app::Document::Invoice));
}

TEST_F(PrintButton, TheLayoutWithLogoPrintsTheLogoPicture) {
    setLayouts(2);
    QImage logo(120, 50, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    ASSERT_TRUE(logo.save(db::logoFilePath(), "TIFF"));
    chooseCustomer("Beta");
    addLine("Logo line", "1", "1");
    const QVector<PdfWord> words = print();
    EXPECT_TRUE(wordAt(words, "Remit", 33.3, 144));
    // With this layout the company's name stands where the standard one prints the customer's.
    EXPECT_TRUE(wordAt(words, "Marovane", 25, 165));
    const QString pdf = testing_support::dataHome() + "/invoice.pdf";
    const QStringList images = testing_support::runTool("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(images.size(), 3);  // the list's two heading lines, then the logo alone
    // The columns read page 1, image 0, type, width and height, so the logo is embedded with its
    // own 120 by 50 pixels. simplified() reduces the padding between columns to single blanks.
    EXPECT_TRUE(images[2].simplified().startsWith("1 0 image 120 50")) << images[2].toStdString();
}

}  // namespace
}  // namespace printing_testing

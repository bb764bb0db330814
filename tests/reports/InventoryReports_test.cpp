/*
 * Checks the in-stock list and the movement list, both on screen and in print, against a few items
 * with filled purchase lines and invoice lines. Stock on hand is what was filled less what was
 * invoiced, leaving out void lines, while movement shows the invoice lines that carry a chosen
 * item's name. The movement window starts empty and fills when a test chooses a name in its box,
 * so each such test opens, chooses and then reads. Printouts are drawn on a recording canvas,
 * whose log holds each text with its x and y position.
 */
#include "ReportsFixture.h"
#include "StockCases.h"
#include "platform/Conversions.h"
#include "platform/printjob/pages/RecordingCanvas.h"
#include "reports/ReportWindows.h"
#include <QCoreApplication>

namespace reports_tests {
namespace {

using reports::ReportWindow;

// An item code that contains quotes. Pasted into a statement as it is, it would end the text early
// and add a condition that is true for each row; the item's stock of -2 is expected only where the
// code is compared as a plain value.
constexpr const char* kQuoteCode = "A' OR '1'='1";

// Four items with different histories: W1 has a negative purchase line and a void sale, BR is
// marked "No" but still listed, the quote item is sold beyond its stock, and X9 never moves.
class InventoryReports : public ReportsFixture {
protected:
    void SetUp() override {
        ReportsFixture::SetUp();
        addCustomer(1, "Acme");
        addItem("W1", "Widget", 1234.5, 20);
        addItem("BR", "Baker's rack", 0, 99.95, "No");
        addItem(kQuoteCode, "Quote item");
        addItem("X9", "Spare");
        addFilledPurchaseLine("W1", 10);
        addFilledPurchaseLine("W1", -2);
        addFilledPurchaseLine("BR", 5);
        addFilledPurchaseLine(kQuoteCode, 7);
        addInvoice(1001, "2024-01-05", 1, "Open");
        addInvoiceLine(1001, 3, 20, 0, 0, "W1", "Widget");
        addInvoiceLine(1001, 1, 99.95, 0, 0, "BR", "Baker's rack");
        addInvoice(1002, "2024-01-06", 1, "Void");
        addInvoiceLine(1002, 4, 20, 0, 0, "W1", "Widget", "Void");
        addInvoice(1003, "2024-01-07", 1, "Paid");
        addInvoiceLine(1003, 9, 1, 0, 0, kQuoteCode, "Quote item", "Paid");
        // Has no item code, and its text is only the start of "Baker's rack", so it must count
        // toward no item's stock and not appear when that name is chosen.
        addInvoiceLine(1003, 2.5, 1234.5, 0, 0, QString(), "Baker's");
    }
};

TEST_F(InventoryReports, InStockListsEveryItemWithItsStockOnHand) {
    ReportWindow* window = open(reports::showReportInStock, "reportInStock");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), "In Stock Inventory Report");
    // The last column is the stock. W1: 10 - 2 - 3 = 5, as the 4 on the void invoice are not taken
    // off. BR: 5 - 1 = 4. The quote item: 7 - 9 = -2, shown negative rather than held at zero. X9
    // has no lines at all and shows 0, not a blank.
    EXPECT_EQ(rows(window), (QList<QStringList>{{"W1", "Widget", "Widget described", "each", "1,234.50", "20.00", "5"},
                                                {"BR", "Baker's rack", "Baker's rack described", "each", "0.00",
                                                 "99.95", "4"},
                                                {kQuoteCode, "Quote item", "Quote item described", "each", "0.00",
                                                 "0.00", "-2"},
                                                {"X9", "Spare", "Spare described", "each", "0.00", "0.00", "0"}}));
    const int alignments[] = {2, 1, 1, 1, 1, 3, 3};
    for (int col = 0; col < 7; ++col) EXPECT_EQ(window->reportList()->columnAlignment(col), alignments[col]);

    platform::RecordingCanvas canvas;
    window->printOn(canvas);
    // Numbers are right-aligned, so x is the right edge less 7 for each character. Rows are 17
    // apart from y = 110, which puts the third at 144 and the fourth at 161.
    EXPECT_TRUE(canvas.log.contains("text 389 110 1,234.50"));  // 445 - 8 × 7
    EXPECT_TRUE(canvas.log.contains("text 547 144 -2"));        // 561 - 2 × 7
    EXPECT_EQ(canvas.log.last(), "text 554 161 0");
}

// The box offers a prompt and then the item names in the order they were added. Widget brings up
// both 1001 and 1002, so a void sale is listed here although stock ignores it, and its purchase
// lines do not appear. Choosing Spare, which has no invoice lines, must empty the list left by the
// choice before.
TEST_F(InventoryReports, MovementListsTheLinesCarryingTheChosenNameOnly) {
    ReportWindow* window = open(reports::showReportInventoryMovement, "reportInventoryMovement");
    ASSERT_TRUE(window);
    EXPECT_EQ(entries(window, "inventoryProduct"),
              (QStringList{"Select Item...", "Widget", "Baker's rack", "Quote item", "Spare"}));
    EXPECT_EQ(window->reportList()->listCount(), 0);

    choose(window, "inventoryProduct", "Baker's rack");
    EXPECT_EQ(rows(window), (QList<QStringList>{{"BR", "Baker's rack", "Baker's rack note", "1/5/2024", "1001",
                                                 "Acme", "1", "99.95"}}));
    choose(window, "inventoryProduct", "Widget");
    EXPECT_EQ(column(window, 4), (QStringList{"1001", "1002"}));
    EXPECT_EQ(column(window, 7), (QStringList{"20.00", "20.00"}));
    choose(window, "inventoryProduct", "Spare");
    EXPECT_EQ(window->reportList()->listCount(), 0);
}

TEST_F(InventoryReports, MovementPrintsCutTextsWithTheirMark) {
    ReportWindow* window = open(reports::showReportInventoryMovement, "reportInventoryMovement");
    ASSERT_TRUE(window);
    choose(window, "inventoryProduct", "Baker's rack");
    platform::RecordingCanvas canvas;
    window->printOn(canvas);
    // The last nine entries are the font and the eight cells of the only row. The mark follows the
    // name, note and customer even where nothing was cut, as in "Acme...", while the other cells
    // print without it.
    EXPECT_EQ(canvas.log.mid(canvas.log.size() - 9),
              (QStringList{"font Monaco", "text 25 110 BR", "text 70 110 Baker's rac...",
                           "text 165 110 Baker's rack note...", "text 280 110 1/5/2024", "text 340 110 1001",
                           "text 390 110 Acme...", "text 484 110 1", "text 525 110 99.95"}));
}

// A price has all its decimals where it has more than two, in the list and in print; the cost has
// two.
TEST_F(InventoryReports, PricesAreListedAndPrintedWithAllTheirDecimals) {
    // Cost and price are both 1.006, so one row shows the two rules side by side: 1.01 for the
    // cost and 1.006 for the price.
    addItem("P1", "Priced", 1.006, 1.006);
    addInvoiceLine(1001, 1000, 1.006, 0, 0, "P1", "Priced");

    ReportWindow* inStock = open(reports::showReportInStock, "reportInStock");
    ASSERT_TRUE(inStock);
    EXPECT_EQ(column(inStock, 5), (QStringList{"20.00", "99.95", "0.00", "0.00", "1.006"}));
    EXPECT_EQ(column(inStock, 4).last(), "1.01");
    platform::RecordingCanvas inStockPrinted;
    inStock->printOn(inStockPrinted);
    // The new item is the fifth row, at 110 + 4 × 17 = 178.
    EXPECT_TRUE(inStockPrinted.log.contains("text 485 178 1.006"));  // 520 - 5 × 7

    ReportWindow* movement = open(reports::showReportInventoryMovement, "reportInventoryMovement");
    ASSERT_TRUE(movement);
    choose(movement, "inventoryProduct", "Priced");
    EXPECT_EQ(column(movement, 7), QStringList{"1.006"});
    platform::RecordingCanvas movementPrinted;
    movement->printOn(movementPrinted);
    EXPECT_EQ(movementPrinted.log.last(), "text 525 110 1.006");  // 560 - 5 × 7
}

// The rows measured for a column's width in a long list are a sample, with the smallest and the
// largest price: a price of many decimals between them, outside the sample, is measured too.
TEST_F(InventoryReports, MovementShowsTheLongestPriceWholeAmongThousandsOfLines) {
    // Fifteen significant digits, which a double gives back unchanged, so the cell can be compared
    // with this very text.
    const QString longest = "5.12345678901234";
    addItem("P1", "Priced");
    // The first line costs 1 and the rest 9.5, except the third, which has the long price. That
    // makes it neither the smallest nor the largest, so it is not measured on account of its
    // value.
    execute("insert into tblInvoiceItems (lineID, invoiceNumber, itemID, description, price, quantity, status)"
            " with recursive n(i) as (select 1 union all select i + 1 from n where i < 1500)"
            " select 100 + i, 1001, 'P1', 'Priced', case i when 1 then 1 when 3 then ? else 9.5 end, 1, 'Open' from n",
            {longest.toDouble()});
    ReportWindow* movement = open(reports::showReportInventoryMovement, "reportInventoryMovement");
    ASSERT_TRUE(movement);
    choose(movement, "inventoryProduct", "Priced");
    const platform::Listbox* list = movement->reportList();
    ASSERT_EQ(list->listCount(), 1500);
    ASSERT_EQ(list->cell(2, 7), longest);
    // The columns take their widths once the rows are laid out.
    QCoreApplication::processEvents();
    // The size hint is the width the cell needs for its text; a narrower column would cut the
    // price.
    EXPECT_LE(list->sizeHintForIndex(list->model()->index(2, 7)).width(), list->columnWidth(7));
}

// Stock worked out exactly from the quantities as typed, shown and printed as its shortest figure;
// the movement report lists the invoiced quantities as typed.
class ExactStockInReports : public ReportsFixture, public ::testing::WithParamInterface<testing_support::StockCase> {};

// Sums of doubles drift, as 0.1 + 0.2 gives 0.30000000000000004, so the stock must be worked out
// in a way that yields the expected short text. The one item makes a single row, whose stock is
// both the only cell of column 6 and the last text printed.
TEST_P(ExactStockInReports, InStockShowsAndPrintsTheExactStock) {
    const testing_support::StockCase& c = GetParam();
    addCustomer(1, "Acme");
    addItem("W1", "Widget");
    for (const double quantity : c.filled) addFilledPurchaseLine("W1", quantity);
    addInvoice(1001, "2024-01-05", 1);
    for (const double quantity : c.invoiced) addInvoiceLine(1001, quantity, 1, 0, 0, "W1", "Widget");

    ReportWindow* inStock = open(reports::showReportInStock, "reportInStock");
    ASSERT_TRUE(inStock);
    EXPECT_EQ(column(inStock, 6), QStringList{c.shown});
    platform::RecordingCanvas canvas;
    inStock->printOn(canvas);
    // The space before the figure makes the match whole: without it an expected 5 would also
    // accept 15.
    EXPECT_TRUE(canvas.log.last().endsWith(QStringLiteral(" ") + c.shown)) << canvas.log.last().toStdString();

    ReportWindow* movement = open(reports::showReportInventoryMovement, "reportInventoryMovement");
    ASSERT_TRUE(movement);
    choose(movement, "inventoryProduct", "Widget");
    // Movement shows one row per invoice line with its own quantity, not a sum, so the expected
    // texts come from the case's quantities one by one, in the order they were added.
    QStringList typed;
    for (const double quantity : c.invoiced) typed << platform::Str(quantity);
    EXPECT_EQ(column(movement, 6), typed);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExactStockInReports, ::testing::ValuesIn(testing_support::kStockCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reports_tests

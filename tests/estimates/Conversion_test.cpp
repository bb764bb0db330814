// "Invoice" on the Estimate tab: the estimate is saved and fills a new invoice on the Invoice
// tab; saving that invoice marks the estimate "Invoiced", and it is not converted again.
#include "EstimateFixture.h"
#include "app/TabPanel.h"
#include "estimates/EstimateTab.h"
#include <QToolButton>

namespace estimates_testing {
namespace {

// The stored lines of one document, in order, by the columns both line tables share.
QVariantList storedLines(const char* table, const char* numberColumn, long long number) {
    // Numbers the document's lines by nothing but their order: the line key and the document
    // number are left out because they differ between the two tables, so an estimate's lines and
    // its invoice's lines can be compared as equal. In SQL, joining text to a null gives null, so
    // without coalesce a line that has an item but no service would come back as one empty value.
    // Table and column names cannot be bound, so they are put into the text, while the number is
    // bound.
    return query(QStringLiteral("select coalesce(itemID, '-') || '|' || coalesce(serviceID, '-') || '|' || "
                                "description || '|' || price || '|' || quantity || '|' || discount || '|' || "
                                "comments || '|' || primaryTax from %1 where %2 = ? order by lineID")
                     .arg(QString::fromUtf8(table), QString::fromUtf8(numberColumn)),
                 {number});
}

class Conversion : public EstimateTest {
protected:
    // The order (discount, sub-total, tax, total) is that of totals() on the Estimate tab, so both
    // lists can be compared directly.
    QStringList invoiceTotals() const {
        return {text("txtDiscountAmount"), text("txtSubTotal"), text("txtTaxAmount"), text("txtTotal")};
    }
    QStringList invoiceRow(int index) const {
        return testing_support::listRow(window->list("invoiceList"), index);
    }
    // Leaves a stored invoice 1001 on the Invoice tab, shown with "Save Changes".
    void showAStoredInvoice() {
        showPage(app::InvoicePage);
        testing_support::choose(window->popup("customer"), "Alpha");
        type("txtDescription", "Earlier");
        type("txtPrice", "1");
        type("txtQuantity", "1");
        click("invoiceAddItem");
        click("invoiceSave");
        testing_support::click(window->arrows("invoiceNavigate")->findChild<QToolButton*>("down"));
        // A failed ASSERT here returns from this helper only; the calling test goes on.
        ASSERT_TRUE(visible("invoiceSaveChanges"));
        showPage(app::EstimatePage);
    }
};

// An older stored estimate beyond the largest total makes no invoice, which may not come to it.
TEST_F(Conversion, AnEstimateBeyondTheLargestTotalMakesNoInvoice) {
    // 1001 lines of 999,999,999.99 come to 1,000,999,999,989.99. With 1000 lines the sum would be
    // 999,999,999,990.00, still within the limit, so the last line is what carries it over.
    saveDocumentOfLines(1001, "999999999.99", "", "0");
    arrowDown();
    ASSERT_EQ(totals().at(3), "1,000,999,999,989.99");
    type("estCode", "left over");
    // Messages pile up in shown(), so it is emptied to let the next check see only what the
    // conversion says.
    shown().clear();

    click("convertEstimateToInvoiceButton");
    EXPECT_EQ(shown(), QStringList{"This invoice would come to more than 999,999,999,999.99."});
    EXPECT_EQ(frontPage(), app::EstimatePage);
    EXPECT_EQ(window->list("invoiceList")->listCount(), 0);
    EXPECT_EQ(text("txtFromEstimate"), "");
    // A refusal leaves even half-typed entry fields alone, whereas a conversion that succeeds
    // clears them.
    EXPECT_EQ(text("estCode"), "left over");
    EXPECT_EQ(scalar("select status from tblEstimates where estimateNumber = 1001"), "Open");
}

// Refused before the estimate is saved: with unsaved changes it is neither stored nor cleared, and
// stays on its tab as it was, its changes still unsaved.
TEST_F(Conversion, AnEditedEstimateBeyondTheLargestTotalStaysUnsavedOnItsTab) {
    saveDocumentOfLines(1001, "999999999.99", "", "0");
    arrowDown();
    doubleClickRow(0);
    // One cent less on one line makes a real unsaved edit, yet the total stays above the limit.
    type("estPrice", "999999999.98");
    click("estimateEditItem");
    ASSERT_EQ(totals().at(3), "1,000,999,999,989.98");
    ASSERT_TRUE(unsaved());
    const QVariantList stored = estimateRows();
    const QStringList edited = row(0);
    shown().clear();

    click("convertEstimateToInvoiceButton");
    EXPECT_EQ(shown(), QStringList{"This invoice would come to more than 999,999,999,999.99."});
    EXPECT_EQ(estimateRows(), stored);
    EXPECT_EQ(frontPage(), app::EstimatePage);
    EXPECT_EQ(text("estEstimateNumber"), "1001");
    // Asserted before row(0) is read, so a cleared list ends the test here.
    ASSERT_EQ(rowCount(), 1001);
    EXPECT_EQ(row(0), edited);
    EXPECT_EQ(totals().at(3), "1,000,999,999,989.98");
    EXPECT_TRUE(unsaved());
    EXPECT_EQ(window->list("invoiceList")->listCount(), 0);
}

// The parameter tells whether the estimate was already stored when its last line was added (true)
// or is converted without ever having been saved (false).
class ConvertingAnEstimate : public Conversion, public ::testing::WithParamInterface<bool> {};

TEST_P(ConvertingAnEstimate, FillsANewInvoiceThatMarksTheEstimateInvoicedWhenSaved) {
    const bool stored = GetParam();
    // The Invoice tab starts out showing stored invoice 1001, so the conversion has to leave that
    // invoice and start number 1002 instead of filling the one on display.
    showAStoredInvoice();
    chooseCustomer("Beta");
    type("estTaxRate", "0.05");
    type("estCode", "widget");
    click("estimateItem");
    // The empty description and price keep what the catalogue look-up filled in; only quantity 2
    // and discount 1 are typed.
    addLine({}, {}, "2", "1");
    if (stored) {
        click("estimateSave");
        arrowDown();
        // Typed again after the reload so that the Labour line also gets 0.05 and both variants
        // expect the same rows.
        type("estTaxRate", "0.05");
    }
    type("estComments", "Two men");
    addLine("Labour", "40", "1.5");
    const QStringList estimateTotals = totals();
    // Widget: 12.5 x 2 - 1 = 24.00, tax 1.20. Labour: 40 x 1.5 = 60.00, tax 3.00. The sub-total
    // 84.00 is already net of the discount, so the total is 84.00 + 4.20.
    EXPECT_EQ(estimateTotals, (QStringList{"1.00", "84.00", "4.20", "88.20"}));
    type("estCode", "left over");

    click("convertEstimateToInvoiceButton");

    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    EXPECT_EQ(frontPage(), app::InvoicePage);
    EXPECT_EQ(text("txtInvoiceNumber"), "1002");
    EXPECT_TRUE(visible("invoiceSave"));
    EXPECT_FALSE(visible("invoiceSaveChanges"));
    EXPECT_FALSE(enabled("paymentButton"));
    EXPECT_EQ(text("customer"), "Beta");
    EXPECT_EQ(text("txtFromEstimate"), "1001");
    // The first column is empty because the invoice line has no key until the invoice is saved.
    EXPECT_EQ(invoiceRow(0), (QStringList{"", "WIDGET", "", "Widget", "12.5", "2", "1.20", "24.00", "", "0", "",
                                          "0.05", "Blue widget", "1"}));
    EXPECT_EQ(invoiceRow(1), (QStringList{"", "", "", "Labour", "40", "1.5", "3.00", "60.00", "", "0", "", "0.05",
                                          "Two men", "0"}));
    EXPECT_EQ(invoiceTotals(), estimateTotals);
    EXPECT_EQ(text("estEstimateNumber"), "1002");
    EXPECT_EQ(rowCount(), 0);
    EXPECT_TRUE(text("estCode").isEmpty());
    // Filling the invoice does not touch the status: the estimate is saved as "Open" and stays so
    // until the invoice itself is stored.
    EXPECT_EQ(query("select status from tblEstimates where estimateNumber = 1001"), QVariantList{"Open"});

    click("invoiceSave");

    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    EXPECT_EQ(query("select status from tblEstimates where estimateNumber = 1001"), QVariantList{"Invoiced"});
    EXPECT_EQ(query("select fromEstimate from tblInvoices where invoiceNumber = 1002"), QVariantList{1001});
    EXPECT_EQ(storedLines("tblInvoiceItems", "invoiceNumber", 1002),
              storedLines("tblEstimateItems", "estimateNumber", 1001));
    // Guards the comparison above, which two empty lists would also pass.
    EXPECT_EQ(storedLines("tblEstimateItems", "estimateNumber", 1001).size(), 2);
    testing_support::click(window->arrows("invoiceNavigate")->findChild<QToolButton*>("down"));
    EXPECT_EQ(invoiceTotals(), estimateTotals);

    showPage(app::EstimatePage);
    arrowDown();
    EXPECT_EQ(text("estStatus"), "Invoiced");
    EXPECT_FALSE(enabled("convertEstimateToInvoiceButton"));
    // Choosing "Open" makes the button work again, but the conversion is still refused because an
    // invoice from this estimate exists; the status on the tab does not decide it alone.
    chooseStatus("Open");
    click("convertEstimateToInvoiceButton");
    EXPECT_EQ(shown(), QStringList{estimates::kAlreadyInvoiced});
    EXPECT_EQ(frontPage(), app::EstimatePage);
    EXPECT_EQ(scalar("select COUNT(*) from tblInvoices where fromEstimate = 1001"), 1);
}

// Bool() runs the test with false and then true, named "New" and "Stored".
INSTANTIATE_TEST_SUITE_P(NewAndStored, ConvertingAnEstimate, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Stored" : "New"; });

// The customer is chosen first because a line cannot be added without one, then taken away again
// so that the save inside the conversion is refused.
TEST_F(Conversion, StopsWhenTheEstimateCannotBeSaved) {
    chooseCustomer("Alpha");
    addLine("Line", "3", "1");
    chooseCustomer("Select...");

    click("convertEstimateToInvoiceButton");

    EXPECT_EQ(shown(), QStringList{kCustomerForSave});
    EXPECT_EQ(frontPage(), app::EstimatePage);
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(window->list("invoiceList")->listCount(), 0);
    EXPECT_TRUE(text("txtFromEstimate").isEmpty());
    // The single row is the one the table holds before any estimate is saved.
    EXPECT_EQ(scalar("select COUNT(*) from tblEstimates"), 1);
}

}  // namespace
}  // namespace estimates_testing

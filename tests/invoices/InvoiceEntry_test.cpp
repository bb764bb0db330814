// Writing a new invoice on the Invoice tab: the customer's rate and terms, catalogue look-ups,
// adding, picking and editing lines, the line arithmetic and the totals, and saving it.
#include "InvoiceFixture.h"
#include "app/TabPanel.h"

namespace invoices_testing {
namespace {

using Entry = InvoiceTest;

// Follows one invoice from the customer to the database and on to the blank form for the next
// number. Later checks rely on earlier steps: the tax on the customer's rate, the stored key on
// the row inserted just before saving.
TEST_F(Entry, TheTypicalRequestStoresOneInvoiceAndStartsTheNext) {
    EXPECT_EQ(text("txtInvoiceNumber"), "1001");
    chooseCustomer("Beta");
    EXPECT_EQ(text("txtTaxRate"), "0.07");
    EXPECT_EQ(text("txtTerms"), "Net 30");
    type("txtCode", "widget");
    // Ticking the box is what looks the code up, so the code has to be typed first. It may be in
    // lower case; the row then shows it in capitals.
    click("invoiceItem");
    EXPECT_EQ(text("txtDescription"), "Widget");
    EXPECT_EQ(text("txtComments"), "Blue widget");
    EXPECT_EQ(text("txtPrice"), "12.5");
    type("txtQuantity", "2");
    click("invoiceAddItem");
    // The amount is 2 x 12.5 = 25.00 and the tax 25.00 x 0.07 = 1.75, which makes the total 26.75.
    EXPECT_EQ(row(0), (QStringList{"", "WIDGET", "", "Widget", "12.5", "2", "1.75", "25.00", "", "0", "", "0.07",
                                   "Blue widget", ""}));
    EXPECT_EQ(totals(), (QStringList{"0.00", "25.00", "1.75", "26.75"}));
    EXPECT_TRUE(text("txtCode").isEmpty());
    EXPECT_FALSE(window->check("invoiceItem")->value());
    EXPECT_TRUE(unsaved());
    type("txtPO", "4711");
    execute("insert into tblInvoiceItems (lineID) values (40)");  // line keys run across invoices

    click("invoiceSave");

    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    const db::RecordSet header = testing_support::records("select * from tblInvoices where invoiceNumber = 1001");
    ASSERT_FALSE(header.eof());
    EXPECT_EQ(header.field("customerID").int64Value(), 2);
    EXPECT_EQ(header.field("terms").stringValue(), "Net 30");
    EXPECT_EQ(header.field("poNumber").stringValue(), "4711");
    EXPECT_EQ(header.field("status").stringValue(), "Open");
    EXPECT_EQ(header.field("active").stringValue(), "Yes");
    EXPECT_EQ(header.field("invoiceDate").dateValue(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    EXPECT_TRUE(header.field("fromEstimate").isNull());
    // The key is 41, one above the 40 inserted by hand. coalesce() is needed because joining a
    // null with || would turn the whole text into null.
    EXPECT_EQ(query("select lineID || ' ' || invoiceNumber || ' ' || itemID || ' ' || coalesce(serviceID, '-') "
                    "|| ' ' || price || ' ' || quantity || ' ' || primaryTax || ' ' || status from tblInvoiceItems "
                    "where invoiceNumber = 1001"),
              QVariantList{"41 1001 WIDGET - 12.5 2.0 0.07 Open"});
    EXPECT_EQ(text("txtInvoiceNumber"), "1002");
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(text("customer"), "Select...");
    // A blank invoice shows empty totals, not "0.00".
    EXPECT_EQ(totals(), (QStringList{"", "", "", ""}));
    EXPECT_TRUE(text("txtTaxRate").isEmpty());
    EXPECT_TRUE(text("txtPO").isEmpty());
    EXPECT_EQ(window->focusWidget(), window->control("customer"));
    EXPECT_TRUE(visible("invoiceSave"));
    EXPECT_FALSE(visible("invoiceSaveChanges"));
    EXPECT_FALSE(enabled("paymentButton"));
    EXPECT_FALSE(unsaved());
    // The stock of 10 entered in SetUp() less the 2 sold, shown in the list without visiting its
    // page.
    EXPECT_EQ(stockShown("WIDGET"), "8");
}

// One line typed with these four values, and what must be seen before and after a round trip
// through the database. The price cell shows the typed text at first and the formatted number
// after loading, so "1234.5" becomes "1,234.50".
struct ArithmeticCase {
    const char* price;
    const char* quantity;
    const char* discount;
    const char* rate;
    QStringList typedCells;   // price, tax, amount as added
    QStringList loadedCells;  // price, tax, amount once saved and loaded again
    QStringList totals;       // discount, sub total, tax, total: the same before and after
    double storedPrice;
};

class Arithmetic : public InvoiceTest, public ::testing::WithParamInterface<ArithmeticCase> {};

// The discount comes off the line before tax: 10 x 3 - 5 = 25.00, tax 25.00 x 0.06 = 1.50, total
// 26.50. Rounding comes after multiplying: 3.333 x 3 = 9.999 gives 10.00, where a price cut to
// 3.33 would give 9.99.
TEST_P(Arithmetic, LinesAndTotalsAreTheSameTypedAndLoaded) {
    const ArithmeticCase& c = GetParam();
    chooseCustomer("Alpha");
    type("txtTaxRate", c.rate);
    addLine("Line", c.price, c.quantity, c.discount);
    // A lambda, so that the row is read anew at each call: once as typed and once as loaded.
    const auto cells = [this] { return QStringList{row(0)[4], row(0)[6], row(0)[7]}; };
    EXPECT_EQ(cells(), c.typedCells);
    EXPECT_EQ(totals(), c.totals);

    click("invoiceSave");
    // Saving has moved the form on to the next number; this goes back to the invoice just stored.
    arrowDown();

    EXPECT_EQ(text("txtInvoiceNumber"), "1001");
    EXPECT_EQ(cells(), c.loadedCells);
    EXPECT_EQ(totals(), c.totals);
    EXPECT_EQ(scalar("select price from tblInvoiceItems").toDouble(), c.storedPrice);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Arithmetic,
    ::testing::Values(
        ArithmeticCase{"10", "3", "5", "0.06", {"10", "1.50", "25.00"}, {"10.00", "1.50", "25.00"},
                       {"5.00", "25.00", "1.50", "26.50"}, 10},
        ArithmeticCase{"1234.5", "1", "", "0", {"1234.5", "0.00", "1,234.50"}, {"1,234.50", "0.00", "1,234.50"},
                       {"0.00", "1,234.50", "0.00", "1,234.50"}, 1234.5},
        // The stored price keeps its third decimal, shown in full, so the amount is not re-rounded on
        // loading.
        ArithmeticCase{"3.333", "3", "", "0.06", {"3.333", "0.60", "10.00"}, {"3.333", "0.60", "10.00"},
                       {"0.00", "10.00", "0.60", "10.60"}, 3.333},
        ArithmeticCase{"1000", "2", "0", "0.0825", {"1000", "165.00", "2,000.00"}, {"1,000.00", "165.00", "2,000.00"},
                       {"0.00", "2,000.00", "165.00", "2,165.00"}, 1000}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The first call lacks both customer and quantity, and only the quantity is reported, so that
// check comes first. Refused lines leave the entry fields filled, which the last part of the test
// builds on.
TEST_F(Entry, AddItemRefusesOnlyAMissingQuantityOrCustomer) {
    addLine("Nails", "1", "");
    EXPECT_EQ(shown(), QStringList{"Please enter a quantity for this item."});
    addLine("Nails", "1", "4");
    EXPECT_EQ(shown().last(), kChooseCustomer);
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(text("txtDescription"), "Nails");
    EXPECT_FALSE(unsaved());

    chooseCustomer("Alpha");
    shown().clear();
    type("txtCode", "free");
    // Null texts leave their fields alone, so "Nails" and the price of 1 are still there from the
    // refused attempt. A quantity of "0" counts as given and yields an amount of 0.00.
    addLine({}, {}, "0");
    EXPECT_TRUE(shown().isEmpty());
    ASSERT_EQ(rowCount(), 1);
    EXPECT_EQ(row(0).mid(1, 3), (QStringList{"", "", "Nails"}));  // no box ticked: a free line
    EXPECT_EQ(row(0)[7], "0.00");
}

// The same code is tried as an item, where it finds nothing, and then as a service, where it fills
// three fields. Ticking one box has to clear the other, or the kind of the line would be
// ambiguous.
TEST_F(Entry, TheBoxesExcludeEachOtherAndLookTheCodeUpAsTheirKind) {
    type("txtCode", "repair");
    click("invoiceItem");
    EXPECT_EQ(text("txtDescription"), "");  // no item has that code
    click("invoiceService");
    EXPECT_FALSE(window->check("invoiceItem")->value());
    EXPECT_TRUE(window->check("invoiceService")->value());
    EXPECT_EQ((QStringList{text("txtDescription"), text("txtComments"), text("txtPrice")}),
              (QStringList{"Repair", "On site", "40"}));
    EXPECT_EQ(text("txtCode"), "repair");

    // Unknown, empty and quoted codes change nothing.
    for (const char* code : {"nothing", "", "x' OR '1'='1"}) {
        // The fields still hold the service found above, so a failed look-up that cleared them
        // would be noticed.
        type("txtCode", code);
        click("invoiceItem");
        EXPECT_EQ((QStringList{text("txtDescription"), text("txtComments"), text("txtPrice")}),
                  (QStringList{"Repair", "On site", "40"}))
            << code;
    }
    EXPECT_TRUE(shown().isEmpty());
}

// Puts quotes and SQL text into the code, description, comment and order number, then reads them
// back from the database. Only the code may change, and only to capitals.
TEST_F(Entry, QuotedTextIsStoredLiterally) {
    const QString quoted = "x'); delete from tblInvoices; --";
    chooseCustomer("Alpha");
    type("txtCode", quoted);
    click("invoiceService");
    type("txtComments", "it's \"fine\"");
    addLine(quoted, "1", "1");
    type("txtPO", "12'3");
    click("invoiceSave");
    EXPECT_EQ(query("select serviceID || '|' || description || '|' || comments from tblInvoiceItems"),
              QVariantList{quoted.toUpper() + "|" + quoted + "|it's \"fine\""});
    EXPECT_EQ(scalar("select poNumber from tblInvoices where invoiceNumber = 1001"), "12'3");
    // One saved invoice and one further row, so the delete statement within the text was stored
    // and not run.
    EXPECT_EQ(scalar("select COUNT(*) from tblInvoices"), 2);
}

// Before the edit the lines come to 12.5 x 2 = 25.00 with 1.50 tax and 30 - 5 = 25.00. The edit
// makes the second 30 x 2 - 5 = 55.00 at rate 0, so the totals become 80.00, 1.50 and 81.50.
TEST_F(Entry, APickedLineComesBackEditedAndTheTotalsFollow) {
    chooseCustomer("Alpha");
    type("txtCode", "widget");
    click("invoiceItem");
    addLine({}, {}, "2");
    addLine("Labour", "30", "1", "5");
    doubleClickRow(1);
    EXPECT_EQ((QStringList{text("txtDescription"), text("txtPrice"), text("txtQuantity"), text("txtDiscount"),
                           text("txtTaxRate")}),
              (QStringList{"Labour", "30", "1", "5", "0.06"}));
    // While a row is being edited only "Edit Item" is enabled, so the picked line cannot be added
    // a second time; finishing the edit swaps the two buttons back.
    EXPECT_FALSE(enabled("invoiceAddItem"));
    EXPECT_TRUE(enabled("invoiceEditItem"));

    type("txtQuantity", "2");
    type("txtTaxRate", "0");
    click("invoiceEditItem");

    EXPECT_EQ(row(1).mid(3, 5), (QStringList{"Labour", "30", "2", "0.00", "55.00"}));
    EXPECT_EQ(totals(), (QStringList{"5.00", "80.00", "1.50", "81.50"}));
    EXPECT_TRUE(enabled("invoiceAddItem"));
    EXPECT_FALSE(enabled("invoiceEditItem"));
    EXPECT_TRUE(text("txtDescription").isEmpty());
    EXPECT_EQ(text("txtTaxRate"), "0");  // the picked line's rate stays for the next line
}

TEST_F(Entry, DeletingARowOfANewInvoiceTouchesNoStoredLine) {
    chooseCustomer("Alpha");
    addLine("One", "1", "1");
    // Adding a line does not select it, so this first attempt has nothing to delete and must only
    // say so.
    click("invoiceDeleteEntry");
    EXPECT_EQ(shown(), QStringList{"Please select an entry to delete."});
    EXPECT_EQ(rowCount(), 1);

    clickRow(0);
    click("invoiceDeleteEntry");
    EXPECT_EQ(rowCount(), 0);
    // Removing the last row empties the totals instead of leaving zeros.
    EXPECT_EQ(totals(), (QStringList{"", "", "", ""}));
    EXPECT_EQ(scalar("select COUNT(*) from tblInvoiceItems"), 0);
}

// An invalid date is reported but does not stop the save; the invoice is stored under the current
// day.
TEST_F(Entry, ARefusedDateIsStoredAsTodayAtMidnight) {
    chooseCustomer("Alpha");
    addLine("Line", "1", "1");
    type("txtDate", "not a date");
    click("invoiceSave");
    EXPECT_EQ(shown(), QStringList{"The date you entered is not valid."});
    EXPECT_EQ(scalar("select invoiceDate from tblInvoices where invoiceNumber = 1001"),
              QDate::currentDate().toString("yyyy-MM-dd") + " 00:00:00");
}

// Saving a customer on another page refreshes the list behind the choice. "Aardvark" comes before
// "Beta" by name, so a choice kept by position could land on somebody else.
TEST_F(Entry, AUserChoiceOfCustomerSurvivesACustomerRefresh) {
    chooseCustomer("Beta");
    // Differs from Beta's own "Net 30", so a refresh that chose the customer afresh would show by
    // overwriting it.
    type("txtTerms", "Net 45");
    showPage(app::CustomersPage);
    type("txtCustomerCompany", "Aardvark");
    click("customerSave");
    showPage(app::InvoicePage);

    EXPECT_EQ(text("customer"), "Beta");
    EXPECT_EQ(window->popup("customerID")->text(), "2");
    // The two lists run in parallel: the same index must stand for the same customer in both.
    EXPECT_EQ(window->popup("customer")->listIndex(), window->popup("customerID")->listIndex());
    EXPECT_EQ(text("txtTerms"), "Net 45");
}

}  // namespace
}  // namespace invoices_testing

// The numbers a line takes from its entry fields: what each typed text gives, a value the line
// keeps or the one message that refuses it, on "Add Item" and "Edit Item".
#include "InvoiceFixture.h"
#include "app/TabPanel.h"
#include "invoices/InvoiceTab.h"

namespace invoices_testing {
namespace {

using LineNumbers = InvoiceTest;

// The expected wording is written out here, so a changed message in the tab has to be changed in
// these tests as well.
constexpr const char* kPriceNotANumber = "Please enter the price in digits with at most one point, such as 12.5.";
constexpr const char* kPriceTooLarge = "Please enter a price of at most 999,999,999.99.";
constexpr const char* kLineTooLarge = "This line would come to more than 999,999,999.99.";

// One typed text for one field. A null refusal means the line is added and holds the value;
// otherwise the value is not looked at and the message must match exactly.
struct TypedCase {
    const char* field;
    QString text;
    // What the line keeps, when no message is expected.
    double value;
    const char* refusal;
};

// Any name other than the first three reads the tax rate, so a case for a further field needs its
// own branch here.
double lineValue(const app::InvoiceLine& line, const char* field) {
    const QString name = QString::fromUtf8(field);
    if (name == "txtPrice") return line.price;
    if (name == "txtQuantity") return line.quantity;
    if (name == "txtDiscount") return line.discount;
    return line.taxRate;
}

TEST_F(LineNumbers, EachTypedTextGivesItsValueOrItsRefusal) {
    // Limits apply to the text as typed, before it becomes a double: 999999999.990000000001 is
    // refused although its nearest double equals the largest price. Commas must group by threes,
    // so "1,234.50" gives 1234.5 but "1,2345" is refused. An empty price, or a lone point, counts
    // as 0, and so does an empty tax rate, while a rate of ".08" is refused for lacking its
    // leading digit.
    const TypedCase cases[] = {
        {"txtPrice", "12.5", 12.5, nullptr},
        {"txtPrice", "", 0, nullptr},
        {"txtPrice", ".", 0, nullptr},
        {"txtPrice", "999999999.99", 999999999.99, nullptr},
        {"txtPrice", "12,50", 0, kPriceNotANumber},
        {"txtPrice", "1,234.50", 1234.5, nullptr},  // grouped as amounts are shown
        {"txtPrice", "1,2345", 0, kPriceNotANumber},
        {"txtPrice", "1.2.3", 0, kPriceNotANumber},
        {"txtPrice", "NaN", 0, kPriceNotANumber},
        {"txtPrice", "inf", 0, kPriceNotANumber},
        {"txtPrice", "1e309", 0, kPriceNotANumber},
        {"txtPrice", "1e308", 0, kPriceNotANumber},
        {"txtPrice", "-5", 0, kPriceNotANumber},
        {"txtPrice", " 5", 0, kPriceNotANumber},
        {"txtPrice", "12a", 0, kPriceNotANumber},
        {"txtPrice", "1000000000", 0, kPriceTooLarge},
        {"txtPrice", "999999999.999", 0, kPriceTooLarge},
        {"txtPrice", QString(400, u'9'), 0, kPriceTooLarge},  // too long for a double
        // Past the largest as typed, though the double nearest is the largest.
        {"txtPrice", "999999999.990000000001", 0, kPriceTooLarge},
        {"txtDiscount", "999999999.9900000000000001", 0, "Please enter a discount of at most 999,999,999.99."},
        // Kept as the double nearest it.
        {"txtQuantity", "2.00000000000000000001", 2, nullptr},
        {"txtQuantity", "0", 0, nullptr},
        {"txtQuantity", "2.5", 2.5, nullptr},
        {"txtQuantity", "-1", 0, "Please enter the quantity in digits with at most one point, such as 12.5."},
        {"txtQuantity", "1e3", 0, "Please enter the quantity in digits with at most one point, such as 12.5."},
        {"txtQuantity", "0.0000000001", 1e-10, nullptr},
        {"txtQuantity", "0.00000000009", 0, "Please enter a quantity of at least 0.0000000001, or 0."},
        {"txtDiscount", "", 0, nullptr},
        {"txtDiscount", "2.5", 2.5, nullptr},
        {"txtDiscount", "-2", 0, "Please enter the discount in digits with at most one point, such as 12.5."},
        {"txtTaxRate", "0.0825", 0.0825, nullptr},
        {"txtTaxRate", "", 0, nullptr},
        {"txtTaxRate", "1.5", 0, "Please enter the tax rate as a fraction, such as 0.06."},
        {"txtTaxRate", ".08", 0, "Please enter the tax rate as a fraction, such as 0.06."},
    };
    chooseCustomer("Alpha");
    for (const TypedCase& c : cases) {
        // Cut to 20 characters because one case types 400 digits, which would swamp a failure
        // message.
        const std::string label = std::string(c.field) + " \"" + c.text.left(20).toStdString() + "\"";
        shown().clear();
        // A refused text stays in its field, so each round first puts valid values into all the
        // fields. The field under test is typed last and is then the only possible cause of a
        // refusal.
        type("txtDescription", "Line");
        type("txtPrice", "1");
        type("txtQuantity", "1");
        type("txtDiscount", "");
        type("txtTaxRate", "0");
        type(c.field, c.text);
        // The list grows across the rounds, so the check is on the change in row count and on the
        // last line, not on a fixed number.
        const int before = rowCount();
        click("invoiceAddItem");
        if (c.refusal) {
            EXPECT_EQ(shown(), QStringList{c.refusal}) << label;
            EXPECT_EQ(rowCount(), before) << label;
            // A refusal must change nothing: one message, no new row, and the entry fields left
            // for the user to correct.
            EXPECT_EQ(text(c.field), c.text) << label << ": what was typed stays";
            EXPECT_EQ(text("txtDescription"), "Line") << label;
        } else {
            EXPECT_TRUE(shown().isEmpty()) << label << ": " << shown().join('|').toStdString();
            ASSERT_EQ(rowCount(), before + 1) << label;
            // Compared as exact doubles, with no tolerance: the line must hold the double nearest
            // the typed decimal.
            EXPECT_EQ(lineValue(window->invoiceTab().lines().last(), c.field), c.value) << label;
        }
    }
}

TEST_F(LineNumbers, ALineBeyondTheLargestAmountIsRefusedWithOrWithoutItsTax) {
    struct LineCase {
        const char* price;
        const char* quantity;
        const char* rate;
        const char* refusal;
    };
    // The limit covers the amount with its tax. 999,999,999.99 fits alone but not with 6% on top,
    // while 943,396,226 plus 56,603,773.56 just fits. 2 x 499,999,999.99 = 999,999,999.98 fits as
    // well.
    const LineCase cases[] = {
        {"999999999", "2", "0", kLineTooLarge},
        {"999999999.99", "1", "0.06", kLineTooLarge},
        {"943396226", "1", "0.06", nullptr},  // 999,999,999.56 with its tax
        {"499999999.99", "2", "0", nullptr},
    };
    chooseCustomer("Alpha");
    for (const LineCase& c : cases) {
        shown().clear();
        // The rate goes in before addLine, which is given only description, price and quantity and
        // adds the line.
        type("txtTaxRate", c.rate);
        const int before = rowCount();
        addLine("Big", c.price, c.quantity);
        EXPECT_EQ(shown(), c.refusal ? QStringList{c.refusal} : QStringList()) << c.price << " x " << c.quantity;
        EXPECT_EQ(rowCount(), before + (c.refusal ? 0 : 1)) << c.price << " x " << c.quantity;
    }
    click("invoiceSave");
    // Just the two accepted lines are stored. Together they pass the limit with about two billion,
    // so it holds for a single line and not for the invoice.
    EXPECT_EQ(query("select price * quantity from tblInvoiceItems order by lineID"),
              (QVariantList{943396226.0, 499999999.99 * 2}));
}

TEST_F(LineNumbers, EditItemRefusesTheSameButKeepsWhatThePickWrote) {
    // An estimate turned into an invoice: its lines show their prices as stored.
    showPage(app::EstimatePage);
    testing_support::choose(window->popup("estCustomer"), "Alpha");
    type("estDescription", "Line");
    type("estPrice", "1234.5");
    type("estQuantity", "2");
    click("estimateAddItem");
    click("convertEstimateToInvoiceButton");
    // Emptied here so that the message counts below begin at the first edit.
    shown().clear();

    doubleClickRow(0);
    // The pick writes the stored price without grouping, and that text must be accepted again when
    // the row is edited without touching the price.
    EXPECT_EQ(text("txtPrice"), "1234.5");
    type("txtQuantity", "1.2.3");
    click("invoiceEditItem");
    EXPECT_EQ(shown(), QStringList{"Please enter the quantity in digits with at most one point, such as 12.5."});
    // The refused edit leaves the row with its old quantity and stays in edit mode, so the next
    // click corrects the same row without another pick.
    EXPECT_EQ(row(0)[5], "2");
    EXPECT_EQ(text("txtQuantity"), "1.2.3");
    EXPECT_TRUE(enabled("invoiceEditItem")) << "still editing the row";

    type("txtQuantity", "3");
    click("invoiceEditItem");
    // The count is still 1, the earlier refusal, so the second edit brought no message. Its amount
    // is 3 x 1234.5 = 3,703.50.
    EXPECT_EQ(shown().size(), 1) << "the price as the pick wrote it is the row's own";
    EXPECT_EQ(row(0)[7], "3,703.50");

    doubleClickRow(0);
    // The comma stands before two digits, not three, so the price is refused rather than read as
    // 123.475.
    type("txtPrice", "1,23.475");
    click("invoiceEditItem");
    EXPECT_EQ(shown().last(), kPriceNotANumber);
    type("txtPrice", "1234.75");
    click("invoiceEditItem");
    click("invoiceSave");
    // The price comes from the last edit and the quantity from the one before it, so the refused
    // texts in between left no trace.
    EXPECT_EQ(query("select price from tblInvoiceItems"), QVariantList{1234.75});
    EXPECT_EQ(query("select quantity from tblInvoiceItems"), QVariantList{3.0});
}

}  // namespace
}  // namespace invoices_testing

// Writing a new estimate on the Estimate tab: the customer's rate and terms, catalogue look-ups,
// the line arithmetic and the totals, saving it, and the work the tab refuses.
#include "EstimateFixture.h"
#include "app/TabPanel.h"

namespace estimates_testing {
namespace {

using Entry = EstimateTest;

// Follows one estimate through its whole life: look-ups, line arithmetic, save, the cleared tab
// and the reload. The same rows are checked before and after storage, since some columns look
// different once loaded.
TEST_F(Entry, ATwoLineEstimateIsSavedAndBrowsedBackAsItWasTyped) {
    EXPECT_EQ(text("estEstimateNumber"), "1001");
    chooseCustomer("Beta");
    EXPECT_EQ((QStringList{text("estTaxRate"), text("estTerms")}), (QStringList{"0.07", "Net 30"}));
    // Replaces the customer's 0.07; the lines are taxed at the rate in the field when they are
    // added.
    type("estTaxRate", "0.06");
    // The code is found whatever its case: the row below holds "WIDGET".
    type("estCode", "widget");
    click("estimateItem");
    EXPECT_EQ((QStringList{text("estDescription"), text("estComments"), text("estPrice")}),
              (QStringList{"Widget", "Blue widget", "12.5"}));
    addLine({}, "12.50", "3");
    EXPECT_EQ(window->focusWidget(), window->control("estCode"));  // the next line starts there
    type("estCode", "repair");
    click("estimateItem");
    click("estimateService");
    // Item and service exclude each other, so ticking the service box clears the item box.
    EXPECT_FALSE(window->check("estimateItem")->value());
    // The typed description and price replace the catalogue's "Repair" and 40, while its comment
    // "On site" is kept.
    addLine("Install", "1000", "2", "50");

    // 12.50 x 3 = 37.50, and 6% of that is 2.25. The price is shown as typed, and the discount
    // stays empty because none was entered.
    EXPECT_EQ(row(0), (QStringList{"", "WIDGET", "", "Widget", "12.50", "3", "2.25", "37.50", "", "0.06",
                                   "Blue widget", ""}));
    // 1000 x 2 - 50 = 1,950.00, taxed after the discount: 117.00.
    EXPECT_EQ(row(1), (QStringList{"", "", "REPAIR", "Install", "1000", "2", "117.00", "1,950.00", "", "0.06",
                                   "On site", "50"}));
    EXPECT_EQ(totals(), (QStringList{"50.00", "1,987.50", "119.25", "2,106.75"}));
    EXPECT_TRUE(unsaved());
    // Text left in an entry field is not part of the estimate: it neither blocks the save nor
    // reaches the tables, and is cleared with the rest.
    type("estDiscount", "9");  // typed, never added

    click("estimateSave");

    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // mid(1) skips the row the header table holds from the start. Amounts come back as SQLite
    // writes real numbers, so quantity 3 reads "3.0", and the discount never entered is stored as
    // 0.0.
    EXPECT_EQ(estimateRows().mid(1),
              (QVariantList{"1001|" + today + " 00:00:00|2|Net 30|Open|Yes",
                            "1|1001|WIDGET|-|Widget|12.5|3.0|0.0|Blue widget|0.06",
                            "2|1001|-|REPAIR|Install|1000.0|2.0|50.0|On site|0.06"}));
    EXPECT_EQ(text("estEstimateNumber"), "1002");
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(text("estCustomer"), "Select...");
    EXPECT_EQ(totals(), (QStringList{"", "", "", ""}));
    EXPECT_EQ((QStringList{text("estTaxRate"), text("estTerms"), text("estDiscount")}), (QStringList{"", "", ""}));
    EXPECT_TRUE(visible("estimateSave"));
    EXPECT_FALSE(visible("estimateSaveChanges"));
    EXPECT_EQ(window->focusWidget(), window->control("estCustomer"));
    EXPECT_FALSE(unsaved());

    arrowDown();

    EXPECT_EQ(text("estEstimateNumber"), "1001");
    EXPECT_EQ(text("estCustomer"), "Beta");
    // Loaded rows differ from typed ones: they carry their line key, the empty discount has become
    // "0", and in the next row 1000 is shown as "1,000.00".
    EXPECT_EQ(row(0), (QStringList{"1", "WIDGET", "", "Widget", "12.50", "3", "2.25", "37.50", "", "0.06",
                                   "Blue widget", "0"}));
    EXPECT_EQ(row(1), (QStringList{"2", "", "REPAIR", "Install", "1,000.00", "2", "117.00", "1,950.00", "", "0.06",
                                   "On site", "50"}));
    EXPECT_EQ(totals(), (QStringList{"50.00", "1,987.50", "119.25", "2,106.75"}));
    EXPECT_TRUE(visible("estimateSaveChanges"));
    EXPECT_FALSE(visible("estimateSave"));
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(Entry, LineKeysContinueAcrossEstimates) {
    // Key 40 raises the highest key in the table, so the next line must get 41. Estimate number 0
    // keeps this row out of the result checked below.
    execute("insert into tblEstimateItems (lineID, estimateNumber) values (40, 0)");
    saveDocument("Alpha", {{"A1", "1", "1"}, {"A2", "2", "1"}});
    saveDocument("Beta", {{"B1", "3", "1"}});
    // The first arrow goes from the new estimate to 1002, the second to 1001.
    arrowDown();
    arrowDown();
    addLine("A3", "4", "1");
    // Column 8 marks a line added to a stored estimate but not yet saved.
    EXPECT_EQ(row(2)[8], "New");
    click("estimateSaveChanges");

    // A3 gets 44 although its estimate's last key was 42, because keys run through the whole table
    // and 43 belongs to the other estimate.
    EXPECT_EQ(query("select lineID || ' ' || estimateNumber || ' ' || description from tblEstimateItems "
                    "where estimateNumber > 0 order by lineID"),
              (QVariantList{"41 1001 A1", "42 1001 A2", "43 1002 B1", "44 1001 A3"}));
}

// Each of the four steps gives one message, in this order: no quantity, no customer, nothing to
// save, nothing to convert. The refused line stays in the entry fields but does not count as a
// change.
TEST_F(Entry, IncompleteWorkIsRefusedWithTheEstimatesMessages) {
    addLine("Nails", "1", "");
    addLine("Nails", "1", "4");
    click("estimateSave");
    click("convertEstimateToInvoiceButton");
    EXPECT_EQ(shown(), (QStringList{"Please enter a quantity for this item.", "Please select a customer to estimate.",
                                    kFinishFirst,
                                    "Please finish creating this Estimate before converting to an Invoice."}));
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(text("estDescription"), "Nails");
    EXPECT_FALSE(unsaved());
    EXPECT_EQ(frontPage(), app::EstimatePage);
    EXPECT_EQ(scalar("select COUNT(*) from tblEstimates"), 1);
}

TEST_F(Entry, AChosenCustomerSurvivesACustomerRefresh) {
    chooseCustomer("Beta");
    type("estTerms", "On receipt");
    showPage(app::CustomersPage);
    // "Aardvark" comes before both other names, so in a list ordered by name the position of
    // "Beta" moves; the choice has to follow the customer, not the position.
    type("txtCustomerCompany", "Aardvark");
    click("customerSave");
    showPage(app::EstimatePage);

    EXPECT_EQ(text("estCustomer"), "Beta");
    EXPECT_EQ(text("estCustomerID"), "2");
    // The refresh must not fill in the customer's defaults again, which would put "Net 30" over
    // the typed terms.
    EXPECT_EQ((QStringList{text("estTaxRate"), text("estTerms")}), (QStringList{"0.07", "On receipt"}));
    addLine("Kept", "1", "1");
    click("estimateSave");
    EXPECT_EQ(query("select customerID || ' ' || terms from tblEstimates where estimateNumber = 1001"),
              QVariantList{"2 On receipt"});
}

// One text typed into one number field, and whether the field should turn red.
struct ColouringCase {
    const char* field;
    const char* text;
    bool red;
};

class Colouring : public EstimateTest, public ::testing::WithParamInterface<ColouringCase> {};

// Only the colour is checked: red for refused text, white otherwise.
TEST_P(Colouring, ANumberFieldTurnsRedForTextItsRuleRefuses) {
    const ColouringCase& c = GetParam();
    type(c.field, c.text);
    EXPECT_EQ(window->edit(c.field)->backColor(), c.red ? QColor(255, 0, 0) : QColor(255, 255, 255));
}

// Commas must group three digits, so "1,000" passes and "1,00" does not. A lone "." passes as a
// price, while a rate may neither exceed 1 nor drop its leading zero. The cases are numbered
// because such texts cannot serve as test names.
INSTANTIATE_TEST_SUITE_P(Cases, Colouring,
                         ::testing::Values(ColouringCase{"estPrice", "abc", true},
                                           ColouringCase{"estPrice", "1,000", false},  // as amounts are shown
                                           ColouringCase{"estPrice", ".", false},
                                           ColouringCase{"estQuantity", "-5", true},
                                           ColouringCase{"estDiscount", "2.5", false},
                                           ColouringCase{"estTaxRate", "1.5", true},
                                           ColouringCase{"estTaxRate", ".08", true},
                                           ColouringCase{"estTaxRate", "0.0825", false},
                                           ColouringCase{"estPrice", "1,00", true},
                                           ColouringCase{"estQuantity", "12,345.5", false}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace estimates_testing

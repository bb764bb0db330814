// The Customers tab driven as a person would: save, load, update, cancel, copy, and what
// happens when the database cannot be opened or refuses a write.
#include "CustomersFixture.h"
#include "FigureCases.h"
#include "customers/CustomersTab.h"
#include "platform/ErrorGuard.h"
#include <QFile>

namespace customers_testing {
namespace {

using mainwindow::MainWindow;

// Every operation that cannot connect shows this text for itself, so the number of copies tells
// how many operations tried.
constexpr const char* kConnectIssue = "There is an issue connecting to the database. Please contact Marovane for support.";

// The fields that must be blank after a save, an update or a cancel. The secondary tax field and
// the label with the customer's ID are not among them; tests that depend on those check them
// separately.
const char* const kFormFields[] = {
    "txtCustomerCompany",   "txtCustomerContact",   "txtCustomerPhone",     "txtCustomerFax",
    "txtCustomerEmail",     "txtCustomerTerms",     "txtPrimaryTax",        "txtCustomerBillLine1",
    "txtCustomerBillLine2", "txtCustomerBillCity",  "txtCustomerBillState", "txtCustomerBillZip",
    "txtCustomerBillCountry", "txtCustomerShipLine1", "txtCustomerShipLine2", "txtCustomerShipCity",
    "txtCustomerShipState", "txtCustomerShipZip",   "txtCustomerShipCountry",
};

bool formEmpty(MainWindow* window) {
    for (const char* field : kFormFields)
        if (!window->edit(field)->text().isEmpty()) return false;
    return true;
}

// Asks for all four conditions, so a form that has switched only halfway is neither editing nor
// adding. Visibility also depends on the page, which is why the tests go through openMainWindow to
// bring Customers to the front.
bool editing(MainWindow* window) {
    return window->button("customerEdit")->isVisible() && window->button("customerEdit")->isEnabled()
           && !window->button("customerSave")->isVisible() && !window->button("customerSave")->isEnabled();
}

// The reverse of editing(): Save can be pressed and Update can neither be seen nor pressed. A new
// window, a save, an update and a cancel should all end here.
bool adding(MainWindow* window) {
    return window->button("customerSave")->isVisible() && window->button("customerSave")->isEnabled()
           && !window->button("customerEdit")->isVisible() && !window->button("customerEdit")->isEnabled();
}

using CustomersTab = CustomersTest;

// The apostrophes in the name and the city would end an SQL text early if they were pasted into
// the statement, so the test shows that typed text is stored unchanged. It then follows the one
// customer to the list and to both pairs of pop-ups.
TEST_F(CustomersTab, SaveStoresTheTypedTextAndListsTheCustomerEverywhere) {
    createCompany();
    MainWindow* window = openMainWindow();
    type(window, "txtCustomerPhone", "555-0100");
    type(window, "txtPrimaryTax", "0.06");
    saveCustomer(window, "O'Brien's Cafe", "L'Aquila");

    EXPECT_EQ(shown(), QStringList{kAdded});
    // Leaves out the row with key 0 that a new company starts with, so the first typed customer is
    // the only row and has key 1.
    db::RecordSet row = query("select * from tblCustomers where customerID > 0");
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.field("customerID").integerValue(), 1);
    EXPECT_EQ(row.field("companyName").stringValue(), "O'Brien's Cafe");
    EXPECT_EQ(row.field("billAddressCity").stringValue(), "L'Aquila");
    EXPECT_EQ(row.field("customerPhone").stringValue(), "555-0100");
    EXPECT_EQ(row.field("active").stringValue(), "Yes");
    EXPECT_DOUBLE_EQ(row.field("primaryTax").doubleValue(), 0.06);
    // A typed customer has no address book ID, which keeps it apart from an imported one.
    EXPECT_TRUE(row.field("addressBookID").isNull());
    EXPECT_TRUE(formEmpty(window));
    EXPECT_TRUE(adding(window));

    const platform::Listbox* list = window->list("customerListBox");
    ASSERT_EQ(list->listCount(), 1);
    EXPECT_EQ(column(list, 0), QStringList{"1"});
    EXPECT_EQ(column(list, 1), QStringList{"O'Brien's Cafe"});
    EXPECT_EQ(column(list, 2), QStringList{"L'Aquila"});
    EXPECT_EQ(column(list, 4), QStringList{"555-0100"});
    // The lists grow by one customer, but the selection stays on "Select...": saving a customer
    // does not choose it for an invoice or an estimate.
    for (auto [names, ids] : {std::pair{"customer", "customerID"}, std::pair{"estCustomer", "estCustomerID"}}) {
        EXPECT_EQ(items(window->popup(names)), (QStringList{"Select...", "O'Brien's Cafe"})) << names;
        EXPECT_EQ(items(window->popup(ids)), (QStringList{"0", "1"})) << ids;
        EXPECT_EQ(window->popup(names)->listIndex(), 0) << names;
        EXPECT_EQ(window->popup(ids)->listIndex(), 0) << ids;
    }
}

// The one row counted at the end is the one a new company starts with, so the refused save wrote
// nothing.
TEST_F(CustomersTab, SaveRefusesAnEmptyCompanyNameAndKeepsTheForm) {
    createCompany();
    MainWindow* window = openMainWindow();
    type(window, "txtCustomerContact", "Ann");
    click(window, "customerSave");
    EXPECT_EQ(shown(), QStringList{kCompanyNameMissing});
    EXPECT_EQ(window->edit("txtCustomerContact")->text(), "Ann");
    EXPECT_EQ(query("select count(*) from tblCustomers").idxField(1).integerValue(), 1);
}

// Beta is saved first and gets key 1, Alpha gets 2, but the list is sorted by name and shows Beta
// in row 1. An update that went by row number or by the last saved key would hit the wrong
// customer.
TEST_F(CustomersTab, LoadChangeUpdateWritesTheSameCustomer) {
    createCompany();
    MainWindow* window = openMainWindow();
    saveCustomer(window, "Beta", "Bern");
    saveCustomer(window, "Alpha", "Aachen");
    // Address book ID and notes are set directly in the table to values the update must leave as
    // they are. The secondary tax is set here too, so that loading and saving it can be followed.
    execute("update tblCustomers set addressBookID = 'card-7', customerNotes = 'kept', postTotalTax = 0.02"
            " where customerID = 1");
    // The two saves left their own messages, which would otherwise be counted with the update's.
    shown().clear();

    platform::Listbox* list = window->list("customerListBox");
    ASSERT_EQ(column(list, 1), (QStringList{"Alpha", "Beta"}));
    doubleClickRow(list, 1);
    EXPECT_EQ(window->label("txtCustomeriD")->text(), "1");
    EXPECT_EQ(window->edit("txtCustomerCompany")->text(), "Beta");
    EXPECT_EQ(window->edit("txtCustomerBillCity")->text(), "Bern");
    // The rate was left blank when Beta was saved; it was stored as 0 and comes back as "0", not
    // as a blank.
    EXPECT_EQ(window->edit("txtPrimaryTax")->text(), "0");
    EXPECT_EQ(window->edit("txtSecondaryTax")->text(), "0.02");
    EXPECT_TRUE(editing(window));

    type(window, "txtCustomerCompany", "Beta & Sons");
    type(window, "txtPrimaryTax", "0.0825");
    click(window, "customerEdit");

    EXPECT_EQ(shown(), QStringList{kUpdated});
    db::RecordSet rows = query("select * from tblCustomers where customerID > 0 order by customerID");
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.field("companyName").stringValue(), "Beta & Sons");
    EXPECT_EQ(rows.field("billAddressCity").stringValue(), "Bern");
    EXPECT_DOUBLE_EQ(rows.field("primaryTax").doubleValue(), 0.0825);
    EXPECT_DOUBLE_EQ(rows.field("postTotalTax").doubleValue(), 0.02);
    EXPECT_EQ(rows.field("active").stringValue(), "Yes");
    EXPECT_EQ(rows.field("addressBookID").stringValue(), "card-7");
    EXPECT_EQ(rows.field("customerNotes").stringValue(), "kept");
    rows.moveNext();
    EXPECT_EQ(rows.field("companyName").stringValue(), "Alpha");
    // The empty ID label ends the edit: with no ID left in the form, the next customer typed is a
    // new one.
    EXPECT_TRUE(window->label("txtCustomeriD")->text().isEmpty());
    EXPECT_TRUE(formEmpty(window));
    EXPECT_TRUE(adding(window));
    EXPECT_EQ(column(list, 1), (QStringList{"Alpha", "Beta & Sons"}));
    EXPECT_EQ(items(window->popup("customer")), (QStringList{"Select...", "Alpha", "Beta & Sons"}));
}

// 1e400 lies beyond the largest double, about 1.8e308, and would turn into infinity. The refusal
// must come before anything is written, both for a new customer and for a change to a stored one.
TEST_F(CustomersTab, ATaxRateNoDoubleHoldsIsRefusedAndNothingIsStored) {
    const QString refusal = "Please enter the tax rate as a fraction, such as 0.06.";
    createCompany();
    MainWindow* window = openMainWindow();
    saveCustomer(window, "Beta", "Bern");
    shown().clear();

    type(window, "txtPrimaryTax", "1e400");
    saveCustomer(window, "Alpha");
    EXPECT_EQ(shown(), QStringList{refusal});
    // The one row is Beta, saved before; Alpha was not stored.
    EXPECT_EQ(query("select * from tblCustomers where customerID > 0").rowCount(), 1);
    EXPECT_EQ(window->edit("txtCustomerCompany")->text(), "Alpha") << "the form keeps what was typed";

    shown().clear();
    // Loading Beta replaces the refused Alpha text still in the form. The list has only this row,
    // so Beta is row 0.
    doubleClickRow(window->list("customerListBox"), 0);
    // A valid change goes along with the refused rate, so the check on the name shows that the
    // update is refused as a whole and not field by field.
    type(window, "txtCustomerCompany", "Beta & Sons");
    type(window, "txtPrimaryTax", "-1e400");
    click(window, "customerEdit");
    EXPECT_EQ(shown(), QStringList{refusal});
    const db::RecordSet row = query("select * from tblCustomers where customerID > 0");
    EXPECT_EQ(row.field("companyName").stringValue(), "Beta");
    EXPECT_EQ(row.field("primaryTax").doubleValue(), 0);
    EXPECT_TRUE(editing(window));
}

// Each text of the table typed as a new customer's tax rate: a refusal stores no customer.
TEST_F(CustomersTab, SaveTakesEachTaxRateAsTheTableSays) {
    createCompany();
    MainWindow* window = openMainWindow();
    for (const testing_support::FigureCase& c : testing_support::rateCases()) {
        // The quotes make blanks at either end of the typed text visible in a failure message.
        SCOPED_TRACE("\"" + c.typed.toStdString() + "\"");
        shown().clear();
        // Clears the customer stored by the turn before, so the row read below can only come from
        // this one. The row with key 0 stays.
        execute("delete from tblCustomers where customerID > 0");
        // Typed before saveCustomer, because that presses Save as its last step. Typing replaces
        // what a field held, so text kept after a refusal does not run into the next case.
        type(window, "txtPrimaryTax", c.typed);
        saveCustomer(window, "Alpha");
        const db::RecordSet row = query("select primaryTax from tblCustomers where customerID > 0");
        if (c.outcome == testing_support::FigureOutcome::Stored) {
            EXPECT_EQ(shown(), QStringList{kAdded});
            ASSERT_EQ(row.rowCount(), 1);
            // Compared exactly, not with the small tolerance of EXPECT_DOUBLE_EQ: the column must
            // hold the very double the table names.
            EXPECT_EQ(row.field("primaryTax").doubleValue(), c.stored);
        } else {
            EXPECT_EQ(shown(), QStringList{testing_support::refusalOf(c.outcome, "tax rate", true)});
            EXPECT_EQ(row.rowCount(), 0);
        }
    }
}

// Once a cancel has emptied the form, an update that still knew the customer's ID would write
// blanks over Beta. The test tries both ways left to save, the Return key and a direct call of the
// update.
TEST_F(CustomersTab, CancelAfterALoadEndsEditingSoNothingCanOverwriteTheCustomer) {
    createCompany();
    MainWindow* window = openMainWindow();
    saveCustomer(window, "Beta", "Bern");
    shown().clear();
    doubleClickRow(window->list("customerListBox"), 0);
    ASSERT_TRUE(editing(window));

    click(window, "PushButton3");
    EXPECT_TRUE(formEmpty(window));
    EXPECT_TRUE(window->label("txtCustomeriD")->text().isEmpty());
    EXPECT_TRUE(adding(window));

    // Return now reaches Save, which refuses the empty form; an Update by code refuses it too.
    testing_support::press(window, Qt::Key_Return);
    // The button is hidden and disabled by now, so the action is called directly to show that it
    // refuses by itself.
    window->customersTab().customerEdit_Action();
    EXPECT_EQ(shown(), (QStringList{kCompanyNameMissing, kCompanyNameMissing}));
    db::RecordSet row = query("select * from tblCustomers where customerID = 1");
    EXPECT_EQ(row.field("companyName").stringValue(), "Beta");
    EXPECT_EQ(row.field("billAddressCity").stringValue(), "Bern");
}

// A value left in the form after a cancel would be stored with the next new customer. The rate is
// set in the table before the load, so the form does hold 0.02 when Cancel is pressed.
TEST_F(CustomersTab, CancelAfterALoadLeavesNothingOfThatCustomerForTheNextNewOne) {
    createCompany();
    MainWindow* window = openMainWindow();
    saveCustomer(window, "Beta", "Bern");
    execute("update tblCustomers set postTotalTax = 0.02 where customerID = 1");
    doubleClickRow(window->list("customerListBox"), 0);
    click(window, "PushButton3");
    // Checked here because formEmpty() does not look at this field.
    EXPECT_TRUE(window->edit("txtSecondaryTax")->text().isEmpty());

    saveCustomer(window, "Gamma", "Graz");
    // Gamma has key 2 and must have 0, while Beta keeps its 0.02: the cancel clears the form and
    // leaves the stored row alone.
    EXPECT_DOUBLE_EQ(query("select postTotalTax from tblCustomers where customerID = 2").idxField(1).doubleValue(), 0);
    EXPECT_DOUBLE_EQ(query("select postTotalTax from tblCustomers where customerID = 1").idxField(1).doubleValue(), 0.02);
}

// A new city is typed along with the emptied name. The table must still say "Bern", so the refusal
// stops the whole update, and the form stays on customer 1 so that the name can be put right.
TEST_F(CustomersTab, UpdateRefusesAnEmptyCompanyNameAndStaysOnTheCustomer) {
    createCompany();
    MainWindow* window = openMainWindow();
    saveCustomer(window, "Beta", "Bern");
    shown().clear();
    doubleClickRow(window->list("customerListBox"), 0);
    type(window, "txtCustomerCompany", "");
    type(window, "txtCustomerBillCity", "Basel");
    click(window, "customerEdit");
    EXPECT_EQ(shown(), QStringList{kCompanyNameMissing});
    EXPECT_TRUE(editing(window));
    EXPECT_EQ(window->label("txtCustomeriD")->text(), "1");
    EXPECT_EQ(query("select billAddressCity from tblCustomers where customerID = 1").idxField(1).stringValue(), "Bern");
}

TEST_F(CustomersTab, CopyCopiesTheSixBillingFieldsToTheShippingFields) {
    createCompany();
    MainWindow* window = openMainWindow();
    // The pairs the copy must keep together, billing field first.
    const std::pair<const char*, const char*> twins[] = {
        {"txtCustomerBillLine1", "txtCustomerShipLine1"}, {"txtCustomerBillLine2", "txtCustomerShipLine2"},
        {"txtCustomerBillCity", "txtCustomerShipCity"},   {"txtCustomerBillState", "txtCustomerShipState"},
        {"txtCustomerBillZip", "txtCustomerShipZip"},     {"txtCustomerBillCountry", "txtCustomerShipCountry"},
    };
    // Each billing field gets its own name as text, such as "b-txtCustomerBillCity", so a value
    // copied to the wrong twin is noticed. The shipping fields start with "old" to show that the
    // copy replaces what is there.
    for (auto [bill, ship] : twins) {
        type(window, bill, QStringLiteral("b-%1").arg(bill));
        type(window, ship, "old");
    }
    // An empty billing line must be copied as well, or the shipping address would keep "old" in
    // its second line.
    type(window, "txtCustomerBillLine2", "");
    type(window, "txtCustomerCompany", "Kept");
    click(window, "PushButton1");
    for (auto [bill, ship] : twins) EXPECT_EQ(window->edit(ship)->text(), window->edit(bill)->text()) << ship;
    EXPECT_TRUE(window->edit("txtCustomerShipLine2")->text().isEmpty());
    EXPECT_EQ(window->edit("txtCustomerCompany")->text(), "Kept");
    EXPECT_TRUE(shown().isEmpty());
}

// No company is created here, so there is no database from the start. The messages of opening the
// window are cleared by openMainWindow, and those counted below come from the Save alone.
TEST_F(CustomersTab, SaveWithoutTheDatabaseShowsEachOperationsMessageAndChangesNothing) {
    MainWindow* window = openMainWindow();
    type(window, "txtCustomerCompany", "O'Brien's Cafe");
    click(window, "customerSave");

    // Save, then the customer list, the two pop-up pairs, the project list and the project
    // pop-ups, each with its own message.
    EXPECT_EQ(shown(), QStringList(6, kConnectIssue));
    EXPECT_EQ(window->edit("txtCustomerCompany")->text(), "O'Brien's Cafe");
    // SQLite by default creates a missing file when it is opened, so a failed save could leave an
    // empty database or its folder behind. Neither may appear.
    EXPECT_FALSE(QFile::exists(db::databaseFilePath()));
    EXPECT_FALSE(db::dataFolderExists());
    EXPECT_EQ(window->list("customerListBox")->listCount(), 0);
    EXPECT_EQ(window->popup("customer")->listCount(), 0);
}

// The triggers make the database refuse writes while it can still be read, so loading a customer
// goes on working. They are added after Beta is saved, since they would refuse that insert too.
TEST_F(CustomersTab, AFailedWriteIsReportedAsAFailureAndTheFormIsKept) {
    createCompany();
    MainWindow* window = openMainWindow();
    saveCustomer(window, "Beta", "Bern");
    execute("create trigger refuseInsert before insert on tblCustomers begin select raise(abort, 'refused'); end");
    execute("create trigger refuseUpdate before update on tblCustomers begin select raise(abort, 'refused'); end");
    shown().clear();

    saveCustomer(window, "Gamma", "Graz");
    EXPECT_EQ(shown(), QStringList{platform::kUnexpectedErrorText});
    EXPECT_EQ(window->edit("txtCustomerCompany")->text(), "Gamma");
    // Beta and the row a new company starts with; the refused Gamma is not there.
    EXPECT_EQ(query("select count(*) from tblCustomers").idxField(1).integerValue(), 2);

    shown().clear();
    doubleClickRow(window->list("customerListBox"), 0);
    type(window, "txtCustomerBillCity", "Basel");
    click(window, "customerEdit");
    EXPECT_EQ(shown(), QStringList{platform::kUnexpectedErrorText});
    // After a failed update the form still holds customer 1 and the typed "Basel", so the same
    // change can be tried again, while the table keeps "Bern".
    EXPECT_TRUE(editing(window));
    EXPECT_EQ(window->label("txtCustomeriD")->text(), "1");
    EXPECT_EQ(window->edit("txtCustomerBillCity")->text(), "Basel");
    EXPECT_EQ(query("select billAddressCity from tblCustomers where customerID = 1").idxField(1).stringValue(), "Bern");
}

// Gamma is inactive and left out, as is the company's own row with key 0. A customer with an empty
// name is listed and sorts first, so the keys read 8, 5, 2.
TEST_F(CustomersTab, TheListShowsOnlyLiveCustomersByCompanyName) {
    createCompany();
    execute("insert into tblCustomers(customerID, companyName, active) values (2, 'Beta', 'Yes'), (5, 'Alpha', 'Yes'),"
            " (7, 'Gamma', 'No'), (8, '', 'Yes')");
    MainWindow* window = openMainWindow();
    const platform::Listbox* list = window->list("customerListBox");
    EXPECT_EQ(column(list, 0), (QStringList{"8", "5", "2"}));
    EXPECT_EQ(column(list, 1), (QStringList{"", "Alpha", "Beta"}));
}

// The list sorts as the database sorts names: by code point (a character beyond U+FFFF after
// U+FF21), equal names by key, whatever order the rows were stored in.
TEST_F(CustomersTab, TheListSortsNamesAsTheDatabaseDoes) {
    createCompany();
    // The four values fill the question marks for keys 9, 3, 12 and 10 in that order. In UTF-16 a
    // character beyond U+FFFF starts with a unit below U+FF21, so comparing QStrings unit by unit
    // would put 9 before 3. The last literal is split because the "c" after the escape would be
    // read as one more hex digit.
    execute("insert into tblCustomers(customerID, companyName, active) values (9, ?, 'Yes'), (3, ?, 'Yes'), "
            "(4, 'beta', 'Yes'), (12, ?, 'Yes'), (6, 'Beta', 'Yes'), (2, 'beta', 'Yes'), (10, ?, 'Yes'), "
            "(11, NULL, 'Yes')",
            {QString::fromUtf8("\xF0\x9F\x98\x80 Smile"), QString::fromUtf8("\xEF\xBC\xA1 Wide"),
             QString::fromUtf8("\xC3\x93 Brien"), QString::fromUtf8("\xC3\xA9" "cole")});
    MainWindow* window = openMainWindow();
    // The order is read from the database itself and not only written down here, so the list is
    // held to what SQLite does.
    QStringList stored;
    for (db::RecordSet row = query("select customerID from tblCustomers where customerID > 0 and active = 'Yes' "
                                   "order by companyName");
         !row.eof(); row.moveNext())
        stored << row.field("customerID").stringValue();
    // NULL comes first, then "Beta" before "beta" because capitals have lower codes. The two
    // "beta" rows follow by key, 2 before 4, though 4 was inserted first.
    EXPECT_EQ(stored, (QStringList{"11", "6", "2", "4", "12", "10", "3", "9"}));
    EXPECT_EQ(column(window->list("customerListBox"), 0), stored);
}

}  // namespace
}  // namespace customers_testing

// "Business Information": what it loads and writes back of the company row, the start tab,
// and what a failed read or write leaves.
#include "FigureCases.h"
#include "PreferencesFixture.h"
#include "app/ConnectOrReport.h"
#include "db/Database.h"
#include "preferences/GeneralPrefs.h"
#include "preferences/PreferenceWindows.h"
#include "preferences/PrefWindow.h"
#include <QFile>
#include <gmock/gmock.h>
#include <optional>

namespace preferences_tests {
namespace {

using preferences::generalPrefs;
using preferences::prefWindow;
using ::testing::ElementsAre;

const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

// Every text field with its column and a value to type.
struct TextField {
    const char* field;
    const char* column;
    const char* typed;
};

// The apostrophe in O'Hara would break an update that pasted the typed text into its SQL, and "&"
// and "%" must come back just as typed.
const TextField kTextFields[] = {
    {"txtTitle", "title", "Owner"},
    {"txtFirstName", "firstName", "Ada"},
    {"txtLastName", "lastName", "O'Hara"},
    {"txtCompany", "companyName", "Quill & Ink"},
    {"txtAddressLine1", "addressLine1", "1 Main St"},
    {"txtAddressLine2", "addressLine2", "Suite 2"},
    {"txtCity", "addressCity", "Springfield"},
    {"txtState", "addressStateProvince", "IL"},
    {"txtCode", "addressPostalCode", "62701"},
    {"txtCountry", "addressCountry", "USA"},
    {"txtPhone", "phone", "555-0100"},
    {"txtFax", "fax", "555-0101"},
    {"txtEmail", "email", "ada@example.com"},
    {"txtURL", "url", "https://example.com"},
    {"txtContactPerson", "contactName", "Bob"},
    {"txtLatePayment", "lateTerms", "2% a month"},
    {"txtEmployerID", "employerID", "12-3456789"},
};

class CompanyForm : public PreferencesTest {
protected:
    // Through the preferences window's "General" label, as a person opens it.
    static generalPrefs* openForm() {
        preferences::showPrefWindow();
        click(prefWindow::ifOpen(), "StaticText2");
        return generalPrefs::ifOpen();
    }
    // The name goes into the SQL text itself, as a column cannot be bound as a parameter, so pass
    // only plain column names.
    static QVariant column(const char* name) {
        return scalar(QStringLiteral("select %1 from tblCompanyData").arg(QString::fromUtf8(name)));
    }
    // Joins the columns into one text, so that a single comparison covers them. In SQL a NULL in
    // one of them makes the whole text NULL and would hide a change in the others, so call
    // setUntouchedColumns first.
    static QVariantList untouchedColumns() {
        return query("select vatNumber || '|' || addressLine3 || '|' || addressLine4 || '|' || invoiceLayout || '|' "
                     "|| estimateLayout || '|' || poLayout || '|' || companyID from tblCompanyData");
    }
    static void setUntouchedColumns() {
        execute("update tblCompanyData set vatNumber = 'VAT9', addressLine3 = 'L3', addressLine4 = 'L4', "
                "invoiceLayout = 2, estimateLayout = 3, poLayout = 4");
    }
};

TEST_F(CompanyForm, WritesEveryColumnItShowsAndNoOther) {
    setUntouchedColumns();
    const QVariantList untouched = untouchedColumns();
    generalPrefs* form = openForm();
    ASSERT_NE(form, nullptr);
    for (const TextField& text : kTextFields) type(form, text.field, text.typed);
    type(form, "txtHourlyRate", "12.50");
    testing_support::choose(form->popup("tabPreference"), "Customers");
    // Choosing a tab by name must move the hidden pop-up along: it holds the number, here 3, that
    // the column is expected to get.
    EXPECT_EQ(form->popup("tabPreferenceID")->text(), "3");
    EXPECT_EQ(form->edit("txtHourlyRate")->backColor(), kWhite);

    click(form, "btnUPDATE");
    settle();

    EXPECT_EQ(generalPrefs::ifOpen(), nullptr);
    EXPECT_TRUE(shown().isEmpty()) << shown().join(" | ").toStdString();
    for (const TextField& text : kTextFields) EXPECT_EQ(column(text.column), text.typed) << text.column;
    EXPECT_EQ(column("billingRate"), 12.5);
    EXPECT_EQ(column("tabPreference"), 3);
    EXPECT_EQ(untouchedColumns(), untouched);

    // Opened afresh after the first form has closed, so the texts below come from the database and
    // not from what was typed.
    generalPrefs* again = openForm();
    for (const TextField& text : kTextFields) EXPECT_EQ(again->edit(text.field)->text(), text.typed) << text.field;
    // The rate is kept as a number, so the typed "12.50" comes back without its last zero.
    EXPECT_EQ(again->edit("txtHourlyRate")->text(), "12.5");
    EXPECT_EQ(again->popup("tabPreference")->text(), "Customers");
}

// 1e400 is well formed but beyond the largest double, about 1.8e308. The refusal must leave both
// the typed text and the stored 40 alone.
TEST_F(CompanyForm, ARateNoDoubleHoldsIsRefusedAndTheFormKeepsIt) {
    execute("update tblCompanyData set billingRate = 40");
    generalPrefs* form = openForm();
    type(form, "txtHourlyRate", "1e400");
    click(form, "btnUPDATE");
    settle();

    EXPECT_EQ(shown(),
              QStringList{"Please enter the default hourly rate in digits with at most one point, such as 12.5."});
    ASSERT_EQ(generalPrefs::ifOpen(), form);
    EXPECT_EQ(form->edit("txtHourlyRate")->text(), "1e400");
    EXPECT_EQ(column("billingRate"), 40);
}

// An empty rate is not marked as wrong but stored as 0, and an emptied text field is stored as an
// empty text rather than NULL.
TEST_F(CompanyForm, AnEmptiedFieldAndAnEmptyRateWriteEmptyAndZero) {
    execute("update tblCompanyData set url = 'x.example', billingRate = 40");
    generalPrefs* form = openForm();
    EXPECT_EQ(form->edit("txtHourlyRate")->text(), "40");
    type(form, "txtURL", "");
    type(form, "txtHourlyRate", "");
    EXPECT_EQ(form->edit("txtHourlyRate")->backColor(), kWhite);
    click(form, "btnUPDATE");
    EXPECT_EQ(column("url"), "");
    EXPECT_EQ(column("billingRate"), 0.0);
}

// What the field marks red, and a rate no line could bill, is refused and the form stays open.
TEST_F(CompanyForm, UpdateTakesEachRateAsTheTableSays) {
    for (const testing_support::FigureCase& c : testing_support::amountCases()) {
        SCOPED_TRACE("\"" + c.typed.left(30).toStdString() + "\"");
        // Puts back a known rate before each case, so that a refused figure can be told by the 40
        // still standing and no case rests on the one before.
        execute("update tblCompanyData set billingRate = 40");
        shown().clear();
        generalPrefs* form = openForm();
        type(form, "txtHourlyRate", c.typed);
        const bool marked = c.outcome == testing_support::FigureOutcome::Marked;
        // Red shows while typing and only for the Marked outcome. A figure refused for another
        // reason stays white until Update is clicked.
        EXPECT_EQ(form->edit("txtHourlyRate")->backColor(), marked ? kRed : kWhite);
        click(form, "btnUPDATE");
        settle();
        if (c.outcome == testing_support::FigureOutcome::Stored) {
            EXPECT_TRUE(shown().isEmpty()) << shown().join(" | ").toStdString();
            EXPECT_EQ(column("billingRate").toDouble(), c.stored);
            EXPECT_EQ(generalPrefs::ifOpen(), nullptr);
        } else {
            EXPECT_EQ(shown(), QStringList{testing_support::refusalOf(c.outcome, "default hourly rate")});
            EXPECT_EQ(column("billingRate"), 40);
            ASSERT_EQ(generalPrefs::ifOpen(), form);
            // A refused form is still open. Left so, the next round would get this same form back
            // with its old figure instead of a newly loaded one.
            click(form, "PushButton1");
            settle();
        }
    }
}

// A stored tab number, what the two pop-ups show for it, and what Update writes when neither has
// been touched. An empty `stored` stands for NULL in the column.
struct StartTabCase {
    std::optional<int> stored;
    const char* shown;
    const char* shownID;  // "" when the hidden pop-up has no entry selected
    int writtenUntouched;
};

// GoogleTest finds this by its name and the parameter's type, and prints a failing case with it
// instead of the raw bytes.
void PrintTo(const StartTabCase& c, std::ostream* os) { *os << (c.stored ? std::to_string(*c.stored) : "NULL"); }

class StartTab : public CompanyForm, public ::testing::WithParamInterface<StartTabCase> {};

TEST_P(StartTab, ShowsTheStoredTabAndWritesItBack) {
    const StartTabCase& tab = GetParam();
    // A QVariant without a value is bound as NULL.
    execute("update tblCompanyData set tabPreference = ?", {tab.stored ? QVariant(*tab.stored) : QVariant()});
    generalPrefs* form = openForm();
    EXPECT_EQ(form->popup("tabPreference")->text(), tab.shown);
    EXPECT_EQ(form->popup("tabPreferenceID")->text(), tab.shownID);
    click(form, "btnUPDATE");
    EXPECT_EQ(column("tabPreference"), tab.writtenUntouched);
}

// NULL and the unknown number 9 both show "Estimates" and are written back as 0, so saving an
// untouched form does change those two. They differ in the hidden pop-up, which has "0" selected
// for NULL and nothing for 9. The known tabs 1 and 6 come back unchanged.
INSTANTIATE_TEST_SUITE_P(CompanyForm, StartTab,
                         ::testing::Values(StartTabCase{std::nullopt, "Estimates", "0", 0},
                                           StartTabCase{6, "Reports", "6", 6},
                                           StartTabCase{1, "Invoices", "1", 1},
                                           StartTabCase{9, "Estimates", "", 0}));

// The same pointer shows that no second form took the place of the first, and the text that the
// open one was not loaded again.
TEST_F(CompanyForm, OpeningItAgainKeepsWhatWasTyped) {
    generalPrefs* form = openForm();
    type(form, "txtCompany", "Typed, not saved");
    click(prefWindow::ifOpen(), "Canvas1");
    ASSERT_EQ(generalPrefs::ifOpen(), form);
    EXPECT_EQ(form->edit("txtCompany")->text(), "Typed, not saved");
}

TEST_F(CompanyForm, CancelWritesNothing) {
    const QVariant before = column("companyName");
    generalPrefs* form = openForm();
    type(form, "txtCompany", "Never stored");
    testing_support::press(form, Qt::Key_Escape);
    settle();
    EXPECT_EQ(generalPrefs::ifOpen(), nullptr);
    EXPECT_EQ(column("companyName"), before);
}

// Ways a write can fail after the form has loaded.
struct WriteFailure {
    const char* name;
    void (*spoil)();
    const char* message;
};

// A failed ASSERT leaves only this helper, not the test that called it, which runs on with the
// failure recorded.
void moveDatabaseAway() { ASSERT_TRUE(QFile::rename(db::databaseFilePath(), db::databaseFilePath() + ".away")); }
// The trigger aborts an update of the company row while reading still works, so the connection
// succeeds and just the write fails.
void refuseUpdates() {
    execute("create trigger refuse before update on tblCompanyData begin select raise(abort, 'refused'); end");
}

void PrintTo(const WriteFailure& c, std::ostream* os) { *os << c.name; }

class FailedWrite : public CompanyForm, public ::testing::WithParamInterface<WriteFailure> {};

TEST_P(FailedWrite, KeepsTheFormOpenWithWhatWasTyped) {
    generalPrefs* form = openForm();
    type(form, "txtCompany", "Typed Company");
    type(form, "txtHourlyRate", "80");
    // Spoiled only now, as the form must first have loaded without trouble; a failing load is
    // tested by FailedLoad.
    GetParam().spoil();

    click(form, "btnUPDATE");
    settle();

    EXPECT_THAT(shown(), ElementsAre(GetParam().message));
    ASSERT_EQ(generalPrefs::ifOpen(), form);
    EXPECT_EQ(form->edit("txtCompany")->text(), "Typed Company");
    EXPECT_EQ(form->edit("txtHourlyRate")->text(), "80");
    // Must come before the column is read, which needs the database in its place. Where the
    // trigger was the spoiler there is no ".away" file and the rename does nothing, so its result
    // is not checked.
    QFile::rename(db::databaseFilePath() + ".away", db::databaseFilePath());
    // The company name is still the empty one the row had before, not "Typed Company".
    EXPECT_EQ(column("companyName"), "");
}

INSTANTIATE_TEST_SUITE_P(CompanyForm, FailedWrite,
                         ::testing::Values(WriteFailure{"NoConnection", moveDatabaseAway, app::kConnectIssue},
                                           WriteFailure{"WriteRefused", refuseUpdates, generalPrefs::kNotSaved}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ways the load can fail; `mend` undoes what keeps the connection from working.
struct LoadFailure {
    const char* name;
    void (*spoil)();
    void (*mend)();
    const char* message;
};

void PrintTo(const LoadFailure& c, std::ostream* os) { *os << c.name; }

void moveDatabaseBack() { ASSERT_TRUE(QFile::rename(db::databaseFilePath() + ".away", db::databaseFilePath())); }
// The connection works but finds no row to load, which is a failure with a message of its own.
void removeCompanyRow() { execute("delete from tblCompanyData"); }

class FailedLoad : public CompanyForm, public ::testing::WithParamInterface<LoadFailure> {};

// A form that loaded nothing must not be able to save, or its blank fields would replace what is
// stored.
TEST_P(FailedLoad, LeavesAFormThatCannotWrite) {
    execute("update tblCompanyData set companyName = 'Stored Co'");
    GetParam().spoil();
    generalPrefs* form = openForm();
    EXPECT_THAT(shown(), ElementsAre(GetParam().message));
    GetParam().mend();
    // Read after mending: "Stored Co" once the database is back, or an empty list where the row
    // was deleted. In the second case the comparison at the end also shows that no new row was
    // added.
    const QVariantList stored = query("select companyName from tblCompanyData");

    EXPECT_FALSE(form->button("btnUPDATE")->isEnabled());
    // Clicked although disabled, to show that the click neither writes nor closes the form.
    click(form, "btnUPDATE");
    EXPECT_EQ(generalPrefs::ifOpen(), form);
    EXPECT_EQ(query("select companyName from tblCompanyData"), stored);
}

INSTANTIATE_TEST_SUITE_P(
    CompanyForm, FailedLoad,
    ::testing::Values(LoadFailure{"NoConnection", moveDatabaseAway, moveDatabaseBack, app::kConnectIssue},
                      LoadFailure{"NoCompanyRow", removeCompanyRow, nothingToMend, generalPrefs::kNotRead}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace preferences_tests

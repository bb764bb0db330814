// The first run driven through its real windows: licence, business form, database creation.
#include "EventTrace.h"
#include "FakeMainWindow.h"
#include "FigureCases.h"
#include "TestEnvironment.h"
#include "Waits.h"
#include "app/App.h"
#include "app/ConnectOrReport.h"
#include "app/DefaultRows.h"
#include "app/HelpGeometry.h"
#include "app/InitialPrefs.h"
#include "app/IntializeDatabase.h"
#include "app/LicenseBox.h"
#include "app/Startup.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "platform/Conversions.h"
#include "platform/menus/MenuRouter.h"
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <gmock/gmock.h>
#include <cmath>

using app::initialPrefs;
using app::licenseBox;
using testing::ElementsAre;
using testing_support::recorder;

namespace {

// The usual path through the helpers is to accept the licence, type the names, press the create
// button and then open the new database to read what was written. The linked application is a
// member, so the fake main window is registered before a test body starts and stays so until it
// has ended.
class FirstRun : public ::testing::Test {
protected:
    app_testing::LinkedApplication application;

    // Launch up to the licence window, as start-up does, then "Accept".
    initialPrefs* acceptLicence() {
        app::startUp();
        // Lets events posted during start-up run before the licence window is looked up.
        QCoreApplication::processEvents();
        licenseBox* licence = licenseBox::ifOpen();
        EXPECT_NE(licence, nullptr);
        // GoogleTest's ASSERT macros need a function returning void, so a missing window is
        // reported above and passed on as null. The callers stop on that null.
        if (!licence) return nullptr;
        QTest::mouseClick(licence->button("PushButton1"), Qt::LeftButton);
        // A window closed with deleteLater() would otherwise linger, since processEvents() does
        // not carry out such deletions outside a running event loop. Sending them by hand lets the
        // tests check at once which windows are gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return initialPrefs::ifOpen();
    }

    // Replaces the field's content by real key presses, so the field's own key filter applies,
    // which setText() would bypass. The old text is deleted separately, so an empty text leaves
    // the field blank instead of keeping its default.
    static void type(initialPrefs* form, const char* field, const QString& text) {
        platform::EditField* edit = form->edit(QString::fromUtf8(field));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // Fills the fields that the names check asks for, so that a test gets past it and reaches the
    // check it is about.
    static void typeNames(initialPrefs* form) {
        type(form, "txtFirstName", "Ada");
        type(form, "txtLastName", "Lovelace");
        type(form, "txtCompany", "Analytical Engines");
    }

    // After a success the form is destroyed by the time this returns, so the caller's pointer must
    // not be used again. After a refusal the same form is still open.
    static void createAccount(initialPrefs* form) {
        QTest::mouseClick(form->button("btnDONE"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static std::unique_ptr<db::Connection> open() {
        auto connection = std::make_unique<db::Connection>();
        EXPECT_TRUE(connection->connect());
        return connection;
    }

    // The text is appended to the query as it stands, so a caller may add a condition, as in
    // "sqlite_master where type = 'table'".
    static long long count(db::Connection& connection, const QString& table) {
        return connection.scalarInteger("select count(*) from " + table);
    }

    // True for a plain file of that name as well as for a folder.
    static bool dataFolderLeft() { return QFileInfo::exists(db::dataFolderPath()); }
};

TEST_F(FirstRun, LicenceFormAndCreationMakeEveryTableAndDefaultRow) {
    initialPrefs* form = acceptLicence();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(licenseBox::ifOpen(), nullptr);
    EXPECT_TRUE(form->isVisible());

    type(form, "txtTitle", "Owner");
    typeNames(form);
    // The apostrophe would end the string early in a statement that pasted values between quotes,
    // so it has to come back unchanged below.
    type(form, "txtAddressLine1", "12 O'Connell St");
    type(form, "txtCity", "London");
    type(form, "txtState", "LDN");
    type(form, "txtCode", "W1");
    type(form, "txtCountry", "UK");
    type(form, "txtPhone", "555-0100");
    type(form, "txtFax", "555-0101");
    type(form, "txtEmail", "ada@example.com");
    type(form, "txtURL", "example.com");
    type(form, "txtContactPerson", "Charles");
    type(form, "txtLatePayment", "Net 30");
    type(form, "txtRate", "4x5.5");  // the letter is dropped by the numeric field
    createAccount(form);

    // The thanks come from accepting the licence, the second message from the creation. Matching
    // the full list rules out further boxes.
    EXPECT_THAT(recorder().shown, ElementsAre(QString::fromUtf8(licenseBox::kThankYou),
                                              QString::fromUtf8(app::kSetupSucceeded)));
    // The first "show" belongs to start-up. The remaining three calls follow the creation, in this
    // order.
    EXPECT_THAT(application.link.calls, ElementsAre("show", "show", "refresh", "show"));
    EXPECT_EQ(initialPrefs::ifOpen(), nullptr);

    // Qt keeps four permission digits, for owner, current user, group and others, and the mask
    // retains them all. The comparison therefore fails if group or others get any access: the
    // folder must be 0700 and the file below 0600. The user digits repeat the owner's because the
    // test itself owns both.
    EXPECT_EQ(QFileInfo(db::dataFolderPath()).permissions() & 0x7777, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                          QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                                                          QFileDevice::WriteUser | QFileDevice::ExeUser);
    EXPECT_EQ(QFileInfo(db::databaseFilePath()).permissions() & 0x7777,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);

    auto connection = open();
    EXPECT_EQ(count(*connection, "sqlite_master where type = 'table'"), 42);
    long long rows = 0;
    for (const db::TableDefinition& table : db::schemaTables()) rows += count(*connection, table.name);
    // The sum over the schema's tables has to equal the number of rows that defaultRows() builds,
    // so a row lost or written twice shows up here.
    EXPECT_EQ(rows, 93);

    db::RecordSet company = connection->select("select * from tblCompanyData");
    ASSERT_EQ(company.rowCount(), 1);
    const std::pair<const char*, const char*> typed[] = {
        {"companyName", "Analytical Engines"}, {"firstName", "Ada"},       {"lastName", "Lovelace"},
        {"title", "Owner"},                    {"addressLine1", "12 O'Connell St"},
        {"addressCity", "London"},             {"addressStateProvince", "LDN"},
        {"addressPostalCode", "W1"},           {"addressCountry", "UK"},   {"phone", "555-0100"},
        {"fax", "555-0101"},                   {"email", "ada@example.com"}, {"url", "example.com"},
        {"contactName", "Charles"},            {"lateTerms", "Net 30"},    {"addressLine2", ""},
        {"employerID", ""},
    };
    for (const auto& [column, text] : typed) EXPECT_EQ(company.field(column).stringValue(), text) << column;
    // With the letter dropped, "4x5.5" becomes 45.5. The field was emptied first, so no default
    // digits are mixed in.
    EXPECT_DOUBLE_EQ(company.field("billingRate").doubleValue(), 45.5);
    EXPECT_EQ(company.field("invoiceLayout").integerValue(), 1);
    // A column that the default row does not set has to stay NULL, unlike a form field left blank,
    // which is stored as empty text.
    EXPECT_TRUE(company.field("tabPreference").isNull());

    // The seeds at the default 1001, and the purchase-order bound.
    EXPECT_EQ(connection->scalarInteger("select MIN(invoiceNumber) from tblInvoices"), 1000);
    EXPECT_EQ(connection->scalarInteger("select MIN(estimateNumber) from tblEstimates"), 1000);
    EXPECT_EQ(connection->scalarInteger("select MIN(projectID) from tblProjects"), 1000);
    EXPECT_EQ(connection->scalarInteger("select MAX(poNumber) from tblPurchaseOrders"), 1000);
    // The purchase orders get two rows, 1000 and -1000, so both ends are checked.
    EXPECT_EQ(connection->scalarInteger("select MIN(poNumber) from tblPurchaseOrders"), -1000);
    // The hidden "Select..." customer has key 0 and is the sole customer row, which makes 0 the
    // highest key.
    EXPECT_EQ(connection->highestKey("tblCustomers", "customerID"), 0);

    // Placeholders keep their states; an empty text is stored as such, not as NULL.
    db::RecordSet blank = connection->select("select productName, active from tblLedgerProducts where productID = ?", {-4});
    EXPECT_FALSE(blank.field("productName").isNull());
    EXPECT_EQ(blank.field("active").stringValue(), "Hidden");
    // The row for product -3 sets no active state, so the column is NULL, not "Hidden" as in its
    // neighbours.
    EXPECT_TRUE(connection->select("select active from tblLedgerProducts where productID = ?", {-3})
                    .field("active").isNull());

    db::RecordSet opening = connection->select("select * from tblLedgerTransaction");
    // The start date was left as the form offered it, which is today, and it is stored with the
    // time at midnight.
    EXPECT_EQ(opening.field("Date").dateValue(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    EXPECT_EQ(opening.field("productID").integerValue(), -2);
    EXPECT_EQ(opening.field("Type").stringValue(), "Deposit");
}

// Spot checks compare chosen rows with literal figures. The loop at the end then checks that the
// brackets agree with one another, which would reveal a mistyped figure in a row no spot covers.
TEST_F(FirstRun, PayrollRowsMatchTheWithholdingTables) {
    initialPrefs* form = acceptLicence();
    ASSERT_NE(form, nullptr);
    typeNames(form);
    createAccount(form);
    auto connection = open();

    EXPECT_EQ(count(*connection, "tblFedAllowance"), 5);
    EXPECT_EQ(count(*connection, "tblDefaultFedIncome"), 70);
    db::RecordSet allowance = connection->select("select * from tblFedAllowance where fedAllowanceID = ?", {3});
    EXPECT_EQ(allowance.field("paySchedule").stringValue(), "SemiMonthly");
    EXPECT_DOUBLE_EQ(allowance.field("allowanceAmount").doubleValue(), 137.5);
    EXPECT_EQ(allowance.field("taxYear").integerValue(), 2006);

    // A wage above "over" and up to "notOver" pays the base amount plus the percent, a fraction,
    // of the part above "over".
    struct Spot { int key; const char* schedule; const char* status; double over, notOver, base, percent; };
    // The keys run in blocks of seven brackets, one block per schedule and status. Key 10 is the
    // third bracket of the second block (8 to 14), and key 70 ends the tenth.
    const Spot spots[] = {
        {1, "Weekly", "Single", 0, 51, 0, 0},
        {10, "Weekly", "Married", 440, 1308, 28.6, 0.15},
        {21, "BiWeekly", "Single", 13015, 100000000000.0, 3755.74, 0.35},
        {47, "Monthly", "Single", 6104, 13054, 1193.55, 0.28},
        {70, "Daily", "Married", 1321.3, 100000000000.0, 350.15, 0.35},
    };
    for (const Spot& spot : spots) {
        db::RecordSet row = connection->select("select * from tblDefaultFedIncome where defaultFedIncomeID = ?", {spot.key});
        EXPECT_EQ(row.field("paySchedule").stringValue(), spot.schedule) << spot.key;
        EXPECT_EQ(row.field("fileStatus").stringValue(), spot.status) << spot.key;
        EXPECT_DOUBLE_EQ(row.field("wageOver").doubleValue(), spot.over) << spot.key;
        EXPECT_DOUBLE_EQ(row.field("wageNotOver").doubleValue(), spot.notOver) << spot.key;
        EXPECT_DOUBLE_EQ(row.field("baseAmount").doubleValue(), spot.base) << spot.key;
        EXPECT_DOUBLE_EQ(row.field("addPercent").doubleValue(), spot.percent) << spot.key;
    }

    // Each bracket continues the one below it: the bounds meet and the base amounts add up.
    db::RecordSet brackets = connection->select("select * from tblDefaultFedIncome");
    // These hold the bracket of the previous row, which the next one has to continue.
    double over = 0, notOver = 0, base = 0, percent = 0;
    // The key counts the rows as they are read, so the check relies on the table returning them in
    // key order.
    for (int key = 1; !brackets.eof(); ++key, brackets.moveNext()) {
        // Keys 1, 8, 15 and so on open a new block and have no bracket below them. For key 8, (8 -
        // 1) % 7 is 0, so it is skipped, while key 9 is compared with key 8.
        if ((key - 1) % 7 != 0) {
            EXPECT_DOUBLE_EQ(brackets.field("wageOver").doubleValue(), notOver) << key;
            // Key 10 covers 440 to 1308 with base 28.6 and 15 percent, so key 11 must start at
            // 28.6 + 868 * 0.15 = 158.8. The tolerance admits one cent of rounding in the stored
            // amounts.
            EXPECT_NEAR(brackets.field("baseAmount").doubleValue(), base + (notOver - over) * percent, 0.011) << key;
        }
        // Stored after the checks, since they still need the previous row's values.
        over = brackets.field("wageOver").doubleValue();
        notOver = brackets.field("wageNotOver").doubleValue();
        base = brackets.field("baseAmount").doubleValue();
        percent = brackets.field("addPercent").doubleValue();
    }
}

// The texts are typed into the form as they stand. The seeds are the numbers expected in the
// database, one below each text's value.
struct StartingNumbers {
    const char* invoice;
    const char* estimate;
    const char* project;
    int invoiceSeed, estimateSeed, projectSeed;
};

// Shows a failing case as "5000/200/1", where GoogleTest would otherwise print the bytes of the
// struct.
void PrintTo(const StartingNumbers& numbers, std::ostream* out) {
    *out << numbers.invoice << '/' << numbers.estimate << '/' << numbers.project;
}

// The first base brings the window helpers, the second adds GetParam() to them.
class FirstRunStartingNumbers : public FirstRun, public ::testing::WithParamInterface<StartingNumbers> {};

TEST_P(FirstRunStartingNumbers, SeedRowsSitJustBelowTheStartingNumbers) {
    const StartingNumbers& numbers = GetParam();
    initialPrefs* form = acceptLicence();
    ASSERT_NE(form, nullptr);
    typeNames(form);
    type(form, "txtInvoice", numbers.invoice);
    type(form, "txtEstimate", numbers.estimate);
    type(form, "txtProjectNumber", numbers.project);
    createAccount(form);

    auto connection = open();
    // The table holds a single seed row at this point, so the highest number is that row's.
    EXPECT_EQ(connection->scalarInteger("select MAX(invoiceNumber) from tblInvoices"), numbers.invoiceSeed);
    EXPECT_EQ(connection->scalarInteger("select MAX(estimateNumber) from tblEstimates"), numbers.estimateSeed);
    EXPECT_EQ(connection->scalarInteger("select MAX(projectID) from tblProjects"), numbers.projectSeed);
    EXPECT_EQ(connection->select("select active from tblInvoices").field("active").stringValue(), "No");
    // None of the cases types a purchase-order number, so this seed stays at the default 1001 - 1.
    EXPECT_EQ(connection->scalarInteger("select MAX(poNumber) from tblPurchaseOrders"), 1000);
}

// The cases cover both ends of the range: "1" gives the lowest seed, 0, and 2147483647 gives
// 2147483646. "0007" is read as decimal 7, so its seed is 6.
INSTANTIATE_TEST_SUITE_P(Table, FirstRunStartingNumbers,
                         ::testing::Values(StartingNumbers{"5000", "200", "1", 4999, 199, 0},
                                           StartingNumbers{"2147483647", "0007", "1001", 2147483646, 6, 1000}));

struct RefusedNumber {
    const char* field;
    const char* text;
    const char* message;
};

void PrintTo(const RefusedNumber& refused, std::ostream* out) { *out << refused.field << '=' << refused.text; }

class FirstRunRefusedNumbers : public FirstRun, public ::testing::WithParamInterface<RefusedNumber> {};

// A refusal has to leave things as they were: the same form still open, no data folder, and no
// further request to the main window.
TEST_P(FirstRunRefusedNumbers, AreReportedAndNothingIsCreated) {
    const RefusedNumber& refused = GetParam();
    initialPrefs* form = acceptLicence();
    ASSERT_NE(form, nullptr);
    typeNames(form);
    type(form, refused.field, refused.text);
    // Drops the licence's thanks, so that the list compared below holds just what the create
    // button caused.
    recorder().shown.clear();
    createAccount(form);

    EXPECT_THAT(recorder().shown, ElementsAre(refused.message));
    EXPECT_FALSE(dataFolderLeft());
    EXPECT_EQ(initialPrefs::ifOpen(), form);
    EXPECT_THAT(application.link.calls, ElementsAre("show"));  // start-up's only
}

// The texts fail in different ways: a letter among digits, zero, one above the largest 32-bit
// value, a fraction, nothing at all, and twenty digits, which no 64-bit integer can hold.
INSTANTIATE_TEST_SUITE_P(
    Table, FirstRunRefusedNumbers,
    ::testing::Values(
        RefusedNumber{"txtInvoice", "10a1", "Invoice numbers must start at a whole number from 1 to 2147483647."},
        RefusedNumber{"txtInvoice", "0", "Invoice numbers must start at a whole number from 1 to 2147483647."},
        RefusedNumber{"txtEstimate", "2147483648", "Estimate numbers must start at a whole number from 1 to 2147483647."},
        RefusedNumber{"txtEstimate", "12.5", "Estimate numbers must start at a whole number from 1 to 2147483647."},
        RefusedNumber{"txtProjectNumber", "", "Project numbers must start at a whole number from 1 to 2147483647."},
        RefusedNumber{"txtProjectNumber", "99999999999999999999",
                      "Project numbers must start at a whole number from 1 to 2147483647."}));

TEST_F(FirstRun, ARateNoDoubleHoldsIsReportedAndNothingIsCreated) {
    initialPrefs* form = acceptLicence();
    ASSERT_NE(form, nullptr);
    typeNames(form);
    // Four hundred nines lie far beyond the largest double, about 1.8e308. The text must be
    // refused with the upper limit's message and must not end up as infinity.
    type(form, "txtRate", QString(400, u'9'));
    recorder().shown.clear();
    createAccount(form);

    EXPECT_THAT(recorder().shown, ElementsAre("Please enter a default hourly rate of at most 999,999,999.99."));
    EXPECT_FALSE(dataFolderLeft());
    EXPECT_EQ(initialPrefs::ifOpen(), form);
}

// The rate field takes only the keys of a plain number; every text of the table can be pasted.
TEST_F(FirstRun, ARateIsTakenAsTheTableSays) {
    initialPrefs* form = acceptLicence();
    ASSERT_NE(form, nullptr);
    typeNames(form);
    platform::EditField* rate = form->edit(QStringLiteral("txtRate"));
    // Pastes through the clipboard as a person would. The final check makes sure that the field
    // took the text unchanged, since otherwise the case would be testing some other text.
    const auto paste = [rate](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        rate->setFocus();
        rate->selectAll();
        QTest::keyClick(rate, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(rate->text(), text);
    };
    for (const testing_support::FigureCase& c : testing_support::amountCases()) {
        // An accepted rate would create the database and close the form that the remaining cases
        // still use.
        if (c.outcome == testing_support::FigureOutcome::Stored) continue;
        // Cut to 30 characters so that a very long figure does not flood the failure output.
        SCOPED_TRACE("\"" + c.typed.left(30).toStdString() + "\"");
        paste(c.typed);
        recorder().shown.clear();
        createAccount(form);
        EXPECT_THAT(recorder().shown,
                    ElementsAre(testing_support::refusalOf(c.outcome, "default hourly rate")));
        EXPECT_FALSE(dataFolderLeft());
        // The rate pointer belongs to this form, so the loop may go on only while the same form is
        // open.
        ASSERT_EQ(initialPrefs::ifOpen(), form);
    }

    // One accepted text ends the test: the thousands comma is understood, and 1000 is what gets
    // stored.
    paste("1,000.00");
    createAccount(form);
    ASSERT_TRUE(dataFolderLeft());
    EXPECT_EQ(open()->scalarDouble("select billingRate from tblCompanyData"), 1000);
}

TEST_F(FirstRun, DateAndNameChecksComeInOrderAndWriteNothing) {
    initialPrefs* form = acceptLicence();
    ASSERT_NE(form, nullptr);
    recorder().shown.clear();

    createAccount(form);  // every field empty, today's date: the names message
    // Set directly, without key presses. The names are still empty too, so the message shown tells
    // which check comes first.
    form->edit("startDate")->setText("not a date");
    createAccount(form);  // the date is checked first
    // A valid date again, so the next click gets as far as the names.
    form->edit("startDate")->setText(platform::ShortDate(QDate::currentDate()));
    type(form, "txtFirstName", "Ada");
    type(form, "txtCompany", "Analytical Engines");
    createAccount(form);  // last name still empty
    type(form, "txtLastName", " ");  // blanks count as filled
    createAccount(form);

    const QString names = QString::fromUtf8(initialPrefs::kNamesRequired);
    // Four clicks give four messages. The last one is the success, because a single blank is
    // enough for the last name.
    EXPECT_THAT(recorder().shown, ElementsAre(names, QString::fromUtf8(app::kStartingDateInvalid), names,
                                              QString::fromUtf8(app::kSetupSucceeded)));
}

TEST_F(FirstRun, EveryFieldOfTheFormTakesAClickAtItsLeftEdge) {
    initialPrefs* form = acceptLicence();
    ASSERT_NE(form, nullptr);
    // Keyboard focus is given to widgets of the active window, so the focus checks below would
    // fail before that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form, testing_support::kEventWaitMs));
    QList<platform::EditField*> fields;
    for (const QString& name : form->controlNames())
        if (auto* field = qobject_cast<platform::EditField*>(form->control(name)); field && field->isVisible())
            fields << field;
    // Without a lower bound the loop below could pass by having found no fields.
    ASSERT_GE(fields.size(), 20);

    for (qsizetype i = 0; i < fields.size(); ++i) {
        // Moves the focus to another field first, so that holding it afterwards can be due only to
        // the click. The remainder wraps round: the last field uses the first one.
        fields[(i + 1) % fields.size()]->setFocus();
        // Through the window, as a person clicks: the control on top at that point takes it.
        const QPoint leftEdge = fields[i]->mapTo(form, QPoint(2, fields[i]->height() / 2));
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, leftEdge);
        EXPECT_TRUE(fields[i]->hasFocus()) << fields[i]->objectName().toStdString();
    }
}

TEST_F(FirstRun, TheLicenceCannotBeEditedAndReturnOrEscapePressNoButton) {
    app::startUp();
    QCoreApplication::processEvents();
    licenseBox* licence = licenseBox::ifOpen();
    ASSERT_NE(licence, nullptr);
    platform::MultiLineField* agreement = licence->textArea("EditField1");
    const QString text = agreement->text();
    // Return goes to the text field while it has the focus, and Escape goes to the window itself,
    // so both ways of pressing a button by accident are tried.
    agreement->setFocus();
    QTest::keyClicks(agreement, "changed");
    QTest::keyClick(agreement, Qt::Key_Return);
    QTest::keyClick(licence, Qt::Key_Escape);

    EXPECT_EQ(agreement->text(), text);
    EXPECT_EQ(licenseBox::ifOpen(), licence);
    EXPECT_EQ(initialPrefs::ifOpen(), nullptr);
    // Neither button took effect: the licence is still open, the form has not appeared and no quit
    // was asked for.
    EXPECT_EQ(application.quits, 0);
    EXPECT_TRUE(recorder().shown.isEmpty());
}

TEST_F(FirstRun, DisagreeClosesTheMainWindowAndQuitsWithoutAnyFolder) {
    app::startUp();
    QCoreApplication::processEvents();
    ASSERT_NE(licenseBox::ifOpen(), nullptr);
    QTest::mouseClick(licenseBox::ifOpen()->button("PushButton2"), Qt::LeftButton);

    // The fake records the close request after start-up's "show", and the quit action of the
    // fixture counts instead of ending the test process.
    EXPECT_THAT(application.link.calls, ElementsAre("show", "close"));
    EXPECT_EQ(application.quits, 1);
    EXPECT_FALSE(dataFolderLeft());
    EXPECT_TRUE(recorder().shown.isEmpty());
}

// Declining at this later step must have the same result as declining the licence, even with the
// names already filled in.
TEST_F(FirstRun, QuitOnTheFormClosesTheMainWindowAndQuitsWithoutAnyFolder) {
    initialPrefs* form = acceptLicence();
    ASSERT_NE(form, nullptr);
    typeNames(form);
    QTest::mouseClick(form->button("PushButton1"), Qt::LeftButton);

    EXPECT_THAT(application.link.calls, ElementsAre("show", "close"));
    EXPECT_EQ(application.quits, 1);
    EXPECT_FALSE(dataFolderLeft());
}

TEST_F(FirstRun, AConnectionFailureIsReportedOnceAndLeavesTheFormOpen) {
    initialPrefs* form = acceptLicence();
    ASSERT_NE(form, nullptr);
    typeNames(form);
    // The config folder lies below a plain file, so no data folder can be made.
    QFile blocker(testing_support::configHome() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Changed after the form has opened, so that the failure meets the creation and not the
    // start-up.
    qputenv("XDG_CONFIG_HOME", (blocker.fileName() + "/config").toUtf8());
    recorder().shown.clear();
    createAccount(form);

    EXPECT_THAT(recorder().shown, ElementsAre(QString::fromUtf8(app::kConnectIssue)));
    EXPECT_EQ(initialPrefs::ifOpen(), form);
    EXPECT_THAT(application.link.calls, ElementsAre("show"));
    EXPECT_FALSE(dataFolderLeft());
}

TEST_F(FirstRun, ADatabaseErrorIsLoggedThenShownRollsBackAndLeavesNothing) {
    // A second create statement for a table that already exists fails half-way through.
    QVector<db::SchemaStatement> statements = db::schemaStatements();
    // The first statement is repeated at index 10, after ten others have run. Its table exists by
    // then, so the creation fails with some tables already made.
    statements.insert(10, statements.front());
    // The starting numbers need valid text for the rows to be built. The remaining fields may stay
    // empty, since this test bypasses the form and its checks.
    const app::FormText text = [](const QString& name) {
        return name.startsWith("txtInvoice") || name.startsWith("txtEstimate") || name.startsWith("txtProject") ||
                       name == "txtPO"
                   ? QStringLiteral("1001")
                   : QString();
    };
    const QVector<app::DefaultRow> rows = app::defaultRows(text, QDateTime::currentDateTime(), QDate::currentDate());
    ASSERT_EQ(rows.size(), 93);

    {
        // The trace lives in its own scope, so the second creation below runs after it has ended.
        testing_support::EventTrace trace;
        EXPECT_FALSE(app::createCompanyDatabase(statements, rows));
        const QString failure = "table " + statements.front().table + " already exists";
        // The same text must reach the log first and the message box second, once each.
        EXPECT_THAT(trace.events, ElementsAre("cobaltquill.database: " + failure, "message box: " + failure));
    }
    // Looks at the whole config folder, hidden entries included, so a half-made folder under a
    // temporary name would be found too.
    EXPECT_TRUE(QDir(testing_support::configHome()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

    // The failure left nothing behind, so creating again succeeds.
    recorder().shown.clear();
    EXPECT_TRUE(app::createCompanyDatabase(db::schemaStatements(), rows));
    EXPECT_THAT(recorder().shown, ElementsAre(QString::fromUtf8(app::kSetupSucceeded)));
}

// Adds nothing to the fixture but gives the start-up tests a suite name of their own.
class Launch : public FirstRun {};

TEST_F(Launch, WithTheDataFolderGoesStraightToTheMainWindow) {
    // Even without a database file inside: only the folder's existence counts.
    ASSERT_TRUE(QDir().mkpath(db::dataFolderPath()));
    app::startUp();
    QCoreApplication::processEvents();

    // An installed start-up asks for the main window twice, whereas a first run asks once before
    // the form is completed.
    EXPECT_THAT(application.link.calls, ElementsAre("show", "show"));
    EXPECT_EQ(licenseBox::ifOpen(), nullptr);
    EXPECT_TRUE(recorder().shown.isEmpty());
    // Start-up must not create the missing database file on its own.
    EXPECT_FALSE(QFileInfo::exists(db::databaseFilePath()));
}

TEST_F(Launch, APlainFileNamedLikeTheDataFolderCountsAsInstalled) {
    QFile file(db::dataFolderPath());
    // Opening a file for writing does not create its parent folders, so they are made first.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    app::startUp();
    QCoreApplication::processEvents();

    EXPECT_THAT(application.link.calls, ElementsAre("show", "show"));
    EXPECT_EQ(licenseBox::ifOpen(), nullptr);
    EXPECT_TRUE(QFileInfo(db::dataFolderPath()).isFile());
}

TEST_F(Launch, LeavesADatabaseFileReplacedByTextUntouched) {
    ASSERT_TRUE(QDir().mkpath(db::dataFolderPath()));
    QFile file(db::databaseFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A hundred letters are no SQLite header, so the file cannot be read as a database.
    const QByteArray text(100, 'x');
    file.write(text);
    file.close();

    app::startUp();
    QCoreApplication::processEvents();

    EXPECT_THAT(application.link.calls, ElementsAre("show", "show"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), text);
    // One entry means that start-up put no journal or copy beside the damaged file.
    EXPECT_EQ(QDir(db::dataFolderPath()).entryList(QDir::Files).size(), 1);
}

TEST_F(Launch, ResetsTheHelpGeometryWhetherInstalledOrNot) {
    // The uninstalled pass has to come first, because the folder made in the second one stays in
    // place.
    for (bool installed : {false, true}) {
        if (installed) {
            ASSERT_TRUE(QDir().mkpath(db::dataFolderPath()));
        }
        // The values 7 and 9 differ from those expected below, so the reset is visible in both
        // passes.
        RuvEvazGlobals::UHelpLeft = RuvEvazGlobals::UHelpTop = 7;
        RuvEvazGlobals::UHelpWidth = RuvEvazGlobals::UHelpHeight = 9;
        app::App::instance().Event_Open();
        EXPECT_EQ(RuvEvazGlobals::UHelpLeft, 250);
        EXPECT_EQ(RuvEvazGlobals::UHelpTop, 90);
        EXPECT_EQ(RuvEvazGlobals::UHelpWidth, 735);
        EXPECT_EQ(RuvEvazGlobals::UHelpHeight, 600);
    }
}

TEST_F(Launch, GivesTheApplicationItsDisplayName) {
    app::startUp();
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Cobaltquill");
}

// The desktop adds a display name set apart from the application name to every window's title
// ("Register — Cobaltquill"); with none, the display name is the application name and follows it.
TEST_F(Launch, LeavesEveryWindowItsOwnTitle) {
    app::startUp();
    EXPECT_EQ(QCoreApplication::applicationName(), "Cobaltquill");
    // A display name set separately would keep its old value here. Following the change proves
    // that none was set.
    QCoreApplication::setApplicationName("Another");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Another");
}

TEST_F(Launch, NewViewerWindowAsksForTheMainWindow) {
    app::startUp();
    QCoreApplication::processEvents();
    // Drops start-up's own calls, so the single "show" below is the menu item's.
    application.link.calls.clear();
    EXPECT_TRUE(platform::MenuRouter::instance().choose("newWindow"));
    EXPECT_THAT(application.link.calls, ElementsAre("show"));
}

}  // namespace

// "Convert to Invoice": a project's jobs become the lines of a new invoice on the Invoice tab,
// and the project becomes "Invoiced" when that invoice is saved.
#include "ProjectsFixture.h"
#include "app/AppState.h"
#include "app/TabPanel.h"
#include "invoices/ConfirmSaveInvoice.h"
#include "projects/ProjectsTab.h"

namespace projects_testing {
namespace {

// Drives the conversion through the window as a user would, and reads the result from the Invoice
// tab's controls or from the tables.
class Conversion : public ProjectsTest {
protected:
    // Takes a row of the project list, not a project ID. The list must have been refreshed after
    // storeProject, or the row is not there to double-click.
    void convert(int projectRow) {
        doubleClickProject(projectRow);
        click("convertToInvoiceButton");
    }
    QStringList invoiceRow(int row) const { return testing_support::listRow(window->list("invoiceList"), row); }
    int invoiceRows() const { return window->list("invoiceList")->listCount(); }
    QStringList invoiceTotals() const { return {text("txtSubTotal"), text("txtTaxAmount"), text("txtTotal")}; }
    // Gives the status and the invoice number in one text, such as "Invoiced 1001". COALESCE is
    // needed because joining a NULL would make the whole text NULL; a project without an invoice
    // gives "Open " with its trailing space.
    static QVariant projectStatus(long long id) {
        return scalar("select status || ' ' || COALESCE(toInvoice, '') from tblProjects where projectID = ?", {id});
    }
};

// 5,400 s are 1.5 h, at 60 an hour 90.00, with 5.40 tax at 0.06; 1,800 s are 0.5 h, 30.00 and
// 1.80. Together they make 120.00, 7.20 and 127.20.
TEST_F(Conversion, EachJobBecomesALineAndSavingTheInvoiceMarksTheProject) {
    storeProject(1001, 5, "Open", {{"DESIGN", 60, 5400}, {"REVIEW", 60, 1800}});
    window->projectsTab().projectListRefresh();
    convert(0);

    EXPECT_EQ(page(), app::InvoicePage);
    EXPECT_EQ(invoiceRows(), 2);
    // The cells that matter here are 5 for the hours, 6 for the tax, 7 for the amount, 9 for the
    // project, 10 for the job's seconds and 11 for the tax rate.
    EXPECT_EQ(invoiceRow(0), (QStringList{"", "", "DESIGN", "DESIGN work", "60", "1.5", "5.40", "90.00", "",
                                          "1001", "5400", "0.06", "DESIGN notes", "0"}));
    EXPECT_EQ(invoiceRow(1).mid(2, 9),
              (QStringList{"REVIEW", "REVIEW work", "60", "0.5", "1.80", "30.00", "", "1001", "1800"}));
    EXPECT_EQ(invoiceTotals(), (QStringList{"120.00", "7.20", "127.20"}));
    EXPECT_EQ((QStringList{text("customer"), text("txtTaxRate"), text("txtTerms"), text("txtFromProject")}),
              (QStringList{"Alpha", "0.06", "Net 10", "1001"}));
    EXPECT_TRUE(app::state().hasUnsavedChanges(app::Document::Invoice));
    // Conversion also empties the project editor, so the same project cannot be converted again
    // without loading it anew.
    EXPECT_EQ(text("ttProjectID"), "");
    EXPECT_FALSE(enabled("convertToInvoiceButton"));
    EXPECT_EQ(projectStatus(1001), "Open ");  // until the invoice is saved

    click("invoiceSave");
    // The first new invoice is numbered 1001, the same as the project. This 1001 is the invoice's
    // number, while the fromProject values below are the project's.
    EXPECT_EQ(projectStatus(1001), "Invoiced 1001");
    EXPECT_EQ(query("select quantity || ' ' || price || ' ' || primaryTax || ' ' || fromProject || ' ' || serviceID"
                    " from tblInvoiceItems where invoiceNumber = 1001 order by lineID"),
              (QVariantList{"1.5 60.0 0.06 1001 DESIGN", "0.5 60.0 0.06 1001 REVIEW"}));
    EXPECT_EQ(scalar("select fromProject from tblInvoices where invoiceNumber = 1001"), 1001);
    EXPECT_EQ(projectRow(0).at(2), "Invoiced");
    EXPECT_TRUE(shown().isEmpty());
}

// 3,599 s round to 1 h and 17 s to 0 h, while 5,399.6 s first become 5,400 s and then 1.5 h. The
// amount comes from the rounded hours: the first line is 40.00, where 3,599 s exactly would give
// 39.99. Beta's tax rate of 0.07 makes 2.80 and 4.20.
TEST_F(Conversion, HoursAreRoundedToHundredths) {
    storeProject(1001, 2, "Open", {{"A", 40, 3599}, {"B", 40, 17}, {"C", 40, 5399.6}});
    window->projectsTab().projectListRefresh();
    convert(0);
    const QStringList expected[] = {{"1", "2.80", "40.00", "3599"}, {"0", "0.00", "0.00", "17"},
                                    {"1.5", "4.20", "60.00", "5400"}};
    for (int row = 0; row < 3; ++row) {
        const QStringList cells = invoiceRow(row);
        EXPECT_EQ((QStringList{cells[5], cells[6], cells[7], cells[10]}), expected[row]) << row;
    }
    EXPECT_EQ(invoiceTotals(), (QStringList{"100.00", "7.00", "107.00"}));
}

// The rows 0, 1 and 2 are the projects 1001, 1002 and 1003. A job without an end counts as
// running, and one such job is enough to refuse the project although its other job is finished.
TEST_F(Conversion, IsRefusedWhileAJobRunsForAnInvoicedProjectAndWithoutJobs) {
    storeProject(1001, 5, "Open", {{"DONE", 60, 60}, {"RUNNING", 60, std::nullopt}});
    storeProject(1002, 5, "Invoiced", {{"DONE", 60, 60}});
    storeProject(1003, 5, "Open", {});
    window->projectsTab().projectListRefresh();

    convert(0);
    EXPECT_EQ(shown(), QStringList{kOpenTimers});
    doubleClickProject(1);
    // An invoiced project is stopped by the disabled button, so it adds no message to the list
    // checked below.
    EXPECT_FALSE(enabled("convertToInvoiceButton"));
    convert(2);
    click("timeNewJob");  // the button stays enabled for a project not stored yet
    click("convertToInvoiceButton");
    EXPECT_EQ(testing_support::recorder().beeps, 0);
    // The messages accumulate: one for the running job, one for project 1003 without jobs and one
    // for the new project that is not stored yet.
    EXPECT_EQ(shown(), (QStringList{kOpenTimers, kNoJobs, kNoJobs}));
    EXPECT_EQ(page(), app::ProjectsPage);
    EXPECT_EQ(invoiceRows(), 0);
    EXPECT_EQ(text("txtFromProject"), "");
    EXPECT_EQ(query("select status from tblProjects where projectID > 1000 order by projectID"),
              (QVariantList{"Open", "Invoiced", "Open"}));
}

// Lines an invoice may not take: a job that comes to more than a line may, and jobs whose invoice
// would come to more than the largest total.
struct PassedLimit {
    const char* what;
    // The rate per hour of each job.
    double rate;
    double seconds;
    // How many equal jobs the project gets, the first included.
    int jobs;
    double customerTax;
    const char* refusal;
};

// The first case is 100 h at 99,999,999.99, which is 9,999,999,999.00 on one line. In the second
// each line is 1 h at exactly the largest amount, so no line is refused by itself. A thousand of
// them make 999,999,999,990.00, still within the total, and the 1,001st takes it to
// 1,000,999,999,989.99. The tax rate of 0 leaves the lines alone to pass the limit.
const PassedLimit kPassedLimits[] = {
    {"ALine", 99999999.99, 100 * 3600, 1, 0.06, "This line would come to more than 999,999,999.99."},
    {"TheTotal", 999999999.99, 3600, 1001, 0, "This invoice would come to more than 999,999,999,999.99."},
};

// Without this GoogleTest would print the parameter as raw bytes in its messages.
void PrintTo(const PassedLimit& c, std::ostream* os) { *os << c.what; }

class PastALimit : public Conversion, public ::testing::WithParamInterface<PassedLimit> {};

TEST_P(PastALimit, IsRefusedSayingWhichAndNothingChanges) {
    const PassedLimit& c = GetParam();
    execute("update tblCustomers set primaryTax = ? where customerID = 5", {c.customerTax});
    // Stores job 1 only. The statement below adds the copies 1 to jobs - 1: none when jobs is 1,
    // since 1 < 1 fails, and the jobs 2 to 1001 when it is 1001.
    storeProject(1001, 5, "Open", {{"DESIGN", c.rate, c.seconds}});
    // The other jobs as copies of the first, each with its period.
    execute("with recursive copies(copy) as (select 1 union all select copy + 1 from copies where copy < ?1) "
            "insert into tblProjectJobs(jobID, projectID, serviceID, description, comments, billingRate) "
            "select jobID + copy, projectID, serviceID, description, comments, billingRate from tblProjectJobs, copies "
            "where copy < ?1",
            {c.jobs});
    // Job 1 already has its period from storeProject, hence jobID > 1. Without a finished period
    // the copies would not bill the hour that the total is reckoned from.
    execute("insert into tblProjectPeriods(periodID, jobID, startTime, endTime) "
            "select jobID, jobID, ?, ? from tblProjectJobs where jobID > 1",
            {morning(), morning() + c.seconds});
    window->projectsTab().projectListRefresh();
    convert(0);

    EXPECT_EQ(shown(), QStringList{c.refusal});
    // A refusal must leave both tabs as they were: no line or project number on the invoice,
    // nothing to save there, and the project still loaded with its jobs.
    EXPECT_EQ(page(), app::ProjectsPage);
    EXPECT_EQ(invoiceRows(), 0);
    EXPECT_EQ(text("txtFromProject"), "");
    EXPECT_FALSE(app::state().hasUnsavedChanges(app::Document::Invoice));
    EXPECT_EQ(text("ttProjectID"), "1001");
    EXPECT_EQ(jobCount(), c.jobs);
    EXPECT_EQ(projectStatus(1001), "Open ");
}

// The names become part of the test names, so each must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Limits, PastALimit, ::testing::ValuesIn(kPassedLimits),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Conversion, AProjectInvoicedSinceItWasLoadedSaysSo) {
    storeProject(1001, 5, "Open", {{"DESIGN", 60, 3600}});
    window->projectsTab().projectListRefresh();
    doubleClickProject(0);
    // Changes the table behind the loaded editor, whose button stays enabled. Only a look at the
    // stored status during the conversion can notice it.
    execute("update tblProjects set status = 'Invoiced' where projectID = 1001");
    click("convertToInvoiceButton");
    EXPECT_EQ(shown(), QStringList{"This Project has already been converted to an Invoice."});
    EXPECT_EQ(testing_support::recorder().beeps, 0);
    EXPECT_EQ(invoiceRows(), 0);
}

TEST_F(Conversion, AProjectAlreadyOnTheInvoiceTabIsNotConvertedAgain) {
    storeProject(1001, 5, "Open", {{"DESIGN", 60, 3600}});
    window->projectsTab().projectListRefresh();
    convert(0);
    // The first conversion moved to the Invoice tab, so the test has to go back before it can load
    // the project again.
    showPage(app::ProjectsPage);
    convert(0);  // still "Open" until its invoice is saved
    // The invoice on the tab is unsaved, yet the question about saving it must not open: the
    // repeated project is turned away first, with a beep and no message.
    EXPECT_EQ(invoices::confirmSaveInvoice::ifOpen(), nullptr);
    EXPECT_EQ(testing_support::recorder().beeps, 1);
    EXPECT_EQ(page(), app::ProjectsPage);
    EXPECT_EQ(invoiceRows(), 1);
    EXPECT_EQ(text("ttProjectID"), "1001");
}

// The editor shows Alpha, but that choice is not saved, so the stored customer Beta counts: 1 h at
// 100 with 0.07 is 7.00 tax, where Alpha's 0.06 would give 6.00.
TEST_F(Conversion, TakesTheProjectsStoredCustomerAndItsTaxRate) {
    storeProject(1001, 2, "Open", {{"DESIGN", 100, 3600}});
    window->projectsTab().projectListRefresh();
    doubleClickProject(0);
    chooseCustomer("Alpha");
    click("convertToInvoiceButton");
    EXPECT_EQ((QStringList{text("customer"), text("txtTaxRate"), invoiceRow(0).at(11), invoiceRow(0).at(6)}),
              (QStringList{"Beta", "0.07", "0.07", "7.00"}));
}

TEST_F(Conversion, AnInvoiceWithUnsavedWorkIsOfferedForSavingFirst) {
    storeProject(1001, 5, "Open", {{"DESIGN", 60, 3600}});
    window->projectsTab().projectListRefresh();
    showPage(app::InvoicePage);
    testing_support::choose(window->popup("customer"), "Beta");
    type("txtDescription", "Earlier work");
    type("txtPrice", "10");
    type("txtQuantity", "1");
    click("invoiceAddItem");
    showPage(app::ProjectsPage);

    convert(0);
    invoices::confirmSaveInvoice* question = invoices::confirmSaveInvoice::ifOpen();
    ASSERT_NE(question, nullptr);
    // Until the question is answered, the earlier invoice stays on the tab untouched.
    EXPECT_EQ(invoiceRow(0).at(3), "Earlier work");
    testing_support::click(question, "saveYes");
    // Yes saves the earlier invoice and then carries on with the conversion. The project's line is
    // on the tab under the next number, 1002, but not yet in the table.
    EXPECT_EQ(query("select description from tblInvoiceItems"), QVariantList{"Earlier work"});
    EXPECT_EQ(text("txtInvoiceNumber"), "1002");
    EXPECT_EQ(invoiceRows(), 1);
    EXPECT_EQ(invoiceRow(0).at(3), "DESIGN work");
    EXPECT_EQ(text("customer"), "Alpha");
    EXPECT_EQ(page(), app::InvoicePage);
}

}  // namespace
}  // namespace projects_testing

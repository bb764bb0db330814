// The project editor: "New Project", the customer pop-ups, the service look-up, "Clear Fields",
// loading a project from the list, and which controls each of them leaves usable.
#include "ProjectsFixture.h"
#include "app/AppState.h"
#include "projects/ProjectsTab.h"

namespace projects_testing {
namespace {

// The editor's controls in the order of the enabling strings below, "Convert to Invoice" last.
const char* const kEditorControls[] = {
    "projectStatus", "projectCustomer", "projectCustomerID", "ttCode",        "ttDescription", "ttEndDate",
    "ttEndTime",     "ttStartDate",     "ttStartTime",       "ttProjectID",   "ttRate",        "ttJobList",
    "ttPauseButton", "ttStartButton",   "ttClearFields",     "convertToInvoiceButton",
};

class ProjectEditor : public ProjectsTest {
protected:
    // Gives one digit for each control, 1 if it is enabled. In "0000010100000000" the sixth and
    // eighth are on, which are ttEndDate and ttStartDate.
    QString enabling() const {
        QString flags;
        for (const char* control : kEditorControls) flags += enabled(control) ? u'1' : u'0';
        return flags;
    }
    QStringList projectColumn(int column) const {
        return testing_support::column(window->list("projectList"), column);
    }
};

// The steps share one window and each starts from what the last one left, so they cannot be
// reordered. The same invoiced project gives two different results: everything stays disabled
// after Clear Fields, but the two date fields stay usable after an open project.
TEST_F(ProjectEditor, EachStepLeavesItsControlsUsable) {
    storeProject(1001, 5, "Open", {{"DESIGN", 40, 45}});
    storeProject(1002, 2, "Invoiced", {{"DESIGN", 40, 45}});
    window->projectsTab().projectListRefresh();
    struct Step {
        const char* what;
        std::function<void()> action;
        const char* enabling;
    };
    // New Project leaves the last digit, "Convert to Invoice", as it found it. Start adds a
    // running job in row 1; choosing it disables only Start, while choosing the finished job in
    // row 0 disables Pause as well.
    const Step steps[] = {
        {"at opening", [] {}, "0000000000000000"},
        {"New Project", [this] { click("timeNewJob"); }, "1111111111111110"},
        {"Clear Fields", [this] { click("ttClearFields"); }, "0000000000000000"},
        {"an invoiced project after Clear Fields", [this] { doubleClickProject(1); }, "0000000000000000"},
        {"an open project", [this] { doubleClickProject(0); }, "1111111111111111"},
        {"an invoiced project after an open one", [this] { doubleClickProject(1); }, "0000010100000000"},
        {"New Project after it", [this] { click("timeNewJob"); }, "1111111111111110"},
        {"Start on the open project",
         [this] {
             doubleClickProject(0);
             click("ttStartButton");
         },
         "1111111111111111"},
        {"its running job", [this] { doubleClickJob(1); }, "1111111111111011"},
        {"its stopped job", [this] { doubleClickJob(0); }, "1111111111110011"},
        {"Clear Fields again", [this] { click("ttClearFields"); }, "0000000000000000"},
    };
    for (const Step& step : steps) {
        step.action();
        EXPECT_EQ(enabling(), step.enabling) << step.what;
    }
    EXPECT_TRUE(shown().isEmpty());
}

// A number is used up only when the project is stored. The second click on New Project still gives
// 1001, while after Start has stored that project the next is 1002.
TEST_F(ProjectEditor, NewProjectShowsTheNextNumberTheCompanyRateAndTheMoment) {
    click("timeNewJob");
    type("ttCode", "kept");
    click("timeNewJob");
    EXPECT_EQ((QStringList{text("ttProjectID"), text("projectStatus"), text("ttRate"), text("ttStartTime"),
                           text("ttStartDate"), text("ttCode")}),
              (QStringList{"1001", "Open", "60", shortTime(morning()), shortDate(morning()), "kept"}));
    chooseCustomer("Beta");
    click("ttStartButton");
    // Moves the clock on by an hour, so that the start time shows whether New Project reads the
    // moment again.
    clockLater(3600);
    click("timeNewJob");
    EXPECT_EQ(text("ttProjectID"), "1002");
    EXPECT_EQ(text("projectCustomer"), "Beta");  // the customer stays chosen
    EXPECT_EQ(text("ttStartTime"), shortTime(now));
    EXPECT_EQ(jobCount(), 0);
    EXPECT_TRUE(window->edit("ttProjectID")->isReadOnly());
}

// The look-up ignores case and also finds services that are no longer active, such as OLD.
TEST_F(ProjectEditor, LeavingTheCodeLooksTheServiceUp) {
    execute("insert into tblServices(serviceID, serviceName, serviceDescription, unitPrice, active)"
            " values ('OLD', 'Old work', 'Retired', 12.25, 'No')");
    click("timeNewJob");
    struct Case {
        const char* code;
        QStringList fields;  // description, comments, rate
    };
    // The order matters: the last two codes are unknown and must leave the fields that "old"
    // filled. The apostrophe in the last one would end a quoted text if the code were pasted into
    // the SQL.
    const Case cases[] = {
        {"design", {"Design", "Layout work", "45.5"}},
        {"old", {"Old work", "Retired", "12.25"}},
        {"nothing", {"Old work", "Retired", "12.25"}},  // an unknown code changes nothing
        {"o'brien", {"Old work", "Retired", "12.25"}},
    };
    for (const Case& c : cases) {
        typeCode(c.code);
        EXPECT_EQ((QStringList{text("ttDescription"), text("ttComments"), text("ttRate")}), c.fields) << c.code;
    }
    EXPECT_EQ(text("ttCode"), "o'brien");
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(ProjectEditor, CustomerPopupsOfferTheLiveCustomersAndFollowTheirChanges) {
    // The two pop-ups run in parallel, so row n of one belongs to row n of the other: "Select..."
    // goes with 0, Alpha with 5 and Beta with 2. Choosing a name therefore also selects its ID.
    EXPECT_EQ(testing_support::items(window->popup("projectCustomer")), (QStringList{"Select...", "Alpha", "Beta"}));
    EXPECT_EQ(testing_support::items(window->popup("projectCustomerID")), (QStringList{"0", "5", "2"}));
    click("timeNewJob");
    chooseCustomer("Beta");
    EXPECT_EQ(text("projectCustomerID"), "2");

    storeProject(1001, 5, "Open", {});
    execute("update tblCustomers set companyName = 'Alpha Ltd' where customerID = 5");
    // The update above goes straight to the table, so the test has to send the signal itself. It
    // refills the pop-ups, which drops the choice of Beta, and also the project list, which was
    // not refreshed here by hand.
    emit app::state().customersChanged();
    EXPECT_EQ(text("projectCustomer"), "Select...");
    EXPECT_EQ(text("projectCustomerID"), "0");
    EXPECT_EQ(projectRow(0), (QStringList{"1001", "Alpha Ltd", "Open", shortDate(morning())}));
}

// A project needs an existing customer to be listed, but not an active one: 1002 stays and 1003
// drops out. A date of NULL shows as an empty cell.
TEST_F(ProjectEditor, TheListShowsLiveProjectsOfExistingCustomers) {
    storeProject(1001, 5, "Open", {});
    storeProject(1002, 7, "Invoiced", {});  // an inactive customer
    storeProject(1003, 9, "Open", {});      // no such customer
    execute("update tblProjects set projectDate = NULL where projectID = 1002");
    window->projectsTab().projectListRefresh();
    EXPECT_EQ(projectColumn(0), (QStringList{"1001", "1002"}));
    EXPECT_EQ(projectRow(1), (QStringList{"1002", "Gone", "Invoiced", ""}));
}

TEST_F(ProjectEditor, LoadingAProjectOfACustomerMissingFromThePopupKeepsTheShownName) {
    storeProject(1001, 5, "Open", {{"DESIGN", 40, 45}, {"REVIEW", 40, 60}});
    storeProject(1002, 7, "Open", {});
    window->projectsTab().projectListRefresh();
    click("timeNewJob");
    type("ttCode", "kept");
    doubleClickProject(0);
    // Loading a project fills in the company's rate of 60, not the jobs' 40, and leaves a code
    // typed earlier alone.
    EXPECT_EQ((QStringList{text("ttProjectID"), text("projectCustomer"), text("projectCustomerID"),
                           text("projectStatus"), text("ttRate"), text("ttCode")}),
              (QStringList{"1001", "Alpha", "5", "Open", "60", "kept"}));
    EXPECT_EQ(jobRow(1), (QStringList{"2", "REVIEW", "REVIEW work", "Open", "40", "0:1:0", "0.67"}));

    // Customer 7 is inactive and so not in the pop-ups. The name still shown is Alpha from the
    // project loaded before, while the ID pop-up has no row selected.
    doubleClickProject(1);
    EXPECT_EQ(text("ttProjectID"), "1002");
    EXPECT_EQ(text("projectCustomer"), "Alpha");
    EXPECT_EQ(window->popup("projectCustomerID")->listIndex(), -1);
    EXPECT_EQ(jobCount(), 0);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(ProjectEditor, ClearFieldsEmptiesTheEditorButKeepsTheHiddenJobFields) {
    startNewProject("Alpha", "design");
    // Loads the job into the editor, so that its number and comments are there when the fields are
    // cleared.
    doubleClickJob(0);
    click("ttClearFields");
    EXPECT_EQ((QStringList{text("projectCustomer"), text("projectCustomerID"), text("projectStatus"),
                           text("ttProjectID"), text("ttCode"), text("ttDescription"), text("ttRate"),
                           text("ttStartDate"), text("ttStartTime"), text("ttEndDate"), text("ttEndTime")}),
              (QStringList{"Select...", "0", "Open", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(jobCount(), 0);
    EXPECT_EQ(text("ttComments"), "Layout work");
    EXPECT_EQ(text("ttJobID"), "1");
    // Only the editor is emptied; the project stays in the list.
    EXPECT_EQ(projectRow(0).first(), "1001");
}

}  // namespace
}  // namespace projects_testing

#pragma once
// The Projects tab of the main window: projects, their jobs and the job timers.
#include <functional>

namespace platform {
class ControlWindow;
}

namespace projects {

class ProjectsTab {
public:
    // `dirty` is the main window's unsaved-changes flag, shared with the other editors.
    ProjectsTab(platform::ControlWindow& window, bool& dirty);

    // Brings the Invoice tab to the front after a project became invoice lines.
    std::function<void()> invoiceTabFocus;

    void projectListRefresh();
    void ttCustomerRefresh();
    void listProjectDetails();
    void refreshProjectDetails();
    void listJobDetails();
    void newProject();
    void newProjectNumber();
    void projectBillingRate();
    void setProjectStartTimes();
    void calculateProjectTotals();
    void clearProjectFields();
    void determineProjectService();
    void startTTProjects();
    void startTTProjectsJobs();
    void startTTProjectPeriods();
    void ttPauseJob();

    void projectList_DoubleClick();
    void projectCustomer_Change();
    void timeNewJob_Action();
    void convertToInvoiceButton_Action();
    void ttCode_LostFocus();
    void ttRate_TextChange();
    void ttJobList_Open();
    void ttJobList_DoubleClick();
    void ttStartButton_Action();
    void ttPauseButton_Action();
    void ttClearFields_Action();

private:
    platform::ControlWindow& window_;
    bool& dirty_;
};

}  // namespace projects

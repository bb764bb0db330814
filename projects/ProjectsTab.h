#pragma once
// The Projects tab of the main window: projects, their jobs and the job timers. Its lists
// show customers, so it follows every change of them.
#include <QObject>

namespace platform {
class ControlWindow;
}

namespace projects {

class ProjectsTab : public QObject {
    Q_OBJECT
public:
    explicit ProjectsTab(platform::ControlWindow& window);

    void projectListRefresh();
    void ttCustomerRefresh();
    void listJobDetails();
    void newProject();
    void newProjectNumber();
    void projectBillingRate();
    void setProjectStartTimes();
    void clearProjectFields();
    void determineProjectService();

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
};

}  // namespace projects

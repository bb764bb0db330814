#include "ProjectsTab.h"
#include "app/AppState.h"
#include "app/Validators.h"
#include "platform/controls/ControlWindow.h"

namespace projects {

using app::universalMethods::markFieldValidity;
using app::universalMethods::validateDouble;

ProjectsTab::ProjectsTab(platform::ControlWindow& window) : window_(window) {
    window.on("projectList_DoubleClick", [this] { projectList_DoubleClick(); });
    window.on("projectList_CellBackgroundPaint", platform::tintEvenRows);
    window.on("projectCustomer_Change", [this] { projectCustomer_Change(); });
    window.on("timeNewJob_Action", [this] { timeNewJob_Action(); });
    window.on("convertToInvoiceButton_Action", [this] { convertToInvoiceButton_Action(); });
    window.on("ttCode_LostFocus", [this] { ttCode_LostFocus(); });
    window.on("ttRate_TextChange", [this] { ttRate_TextChange(); });
    window.on("ttJobList_Open", [this] { ttJobList_Open(); });
    window.on("ttJobList_DoubleClick", [this] { ttJobList_DoubleClick(); });
    window.on("ttJobList_CellBackgroundPaint", platform::tintEvenRows);
    window.on("ttStartButton_Action", [this] { ttStartButton_Action(); });
    window.on("ttPauseButton_Action", [this] { ttPauseButton_Action(); });
    window.on("ttClearFields_Action", [this] { ttClearFields_Action(); });
    app::state().follow(&app::AppState::customersChanged, this, [this] { projectListRefresh(); });
    app::state().follow(&app::AppState::customersChanged, this, [this] { ttCustomerRefresh(); });
}

void ProjectsTab::projectListRefresh() {}
void ProjectsTab::ttCustomerRefresh() {}
void ProjectsTab::listJobDetails() {}
void ProjectsTab::newProject() {}
void ProjectsTab::newProjectNumber() {}
void ProjectsTab::projectBillingRate() {}
void ProjectsTab::setProjectStartTimes() {}
void ProjectsTab::clearProjectFields() {}
void ProjectsTab::determineProjectService() {}

void ProjectsTab::projectList_DoubleClick() {}
void ProjectsTab::projectCustomer_Change() {}

void ProjectsTab::timeNewJob_Action() {
    newProjectNumber();
    newProject();
    projectBillingRate();
    setProjectStartTimes();
}

void ProjectsTab::convertToInvoiceButton_Action() {}
void ProjectsTab::ttCode_LostFocus() { determineProjectService(); }
void ProjectsTab::ttRate_TextChange() { markFieldValidity(window_.edit("ttRate"), validateDouble); }

void ProjectsTab::ttJobList_Open() {
    auto* list = window_.list("ttJobList");
    list->setColumnAlignment(0, 1);
    list->setColumnAlignment(1, 1);
    for (int column = 2; column <= 5; ++column) list->setColumnAlignment(column, 2);
    list->setColumnAlignment(6, 3);
}

void ProjectsTab::ttJobList_DoubleClick() { listJobDetails(); }
void ProjectsTab::ttStartButton_Action() {}
void ProjectsTab::ttPauseButton_Action() {}
void ProjectsTab::ttClearFields_Action() { clearProjectFields(); }

}  // namespace projects

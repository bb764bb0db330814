#pragma once
// The Services tab of the main window: the service form and the list of active services.
#include <QString>

namespace platform {
class ControlWindow;
}

namespace catalog {

class ServicesTab {
public:
    explicit ServicesTab(platform::ControlWindow& window);
    ~ServicesTab();
    ServicesTab(const ServicesTab&) = delete;
    ServicesTab& operator=(const ServicesTab&) = delete;

    // The tab of the open main window, for the windows that act on it; nullptr when none is open.
    static ServicesTab* ofOpenMainWindow();

    void serviceListRefresh();
    void saveService();
    void editServices();
    void listServiceDetails();
    void deactivateService();

    void serviceAdd_Action();
    void serviceEdit_Action();
    void serviceCancel_Action();
    void serviceDeactivate_Action();
    void serviceListBox_Open();
    void serviceListBox_DoubleClick();
    void txtServiceCost_TextChange();
    void txtServicePrice_TextChange();

    static const char* const kServiceIDMissing;       // "You must input a Service ID before saving."
    static const char* const kServiceIDInUse;
    static const char* const kSelectServiceToDeactivate;  // "Please select a service to deactivate."

private:
    QString text(const char* field) const;
    QString serviceCode() const;  // the code field, upper-cased
    void clearForm();
    // Add on, Update and Deactivate off, the code free to type.
    void showAdding();

    platform::ControlWindow& window_;
};

}  // namespace catalog

#pragma once
// "Reactivate Service": the deactivated services; a double-click chooses one, "Reactivate"
// makes it active again and lists it on the Services tab.
#include "platform/controls/ControlWindow.h"

namespace catalog {

class confirmReactivateService : public platform::ControlWindow {
    Q_OBJECT
public:
    confirmReactivateService();
    static confirmReactivateService* instance() { return platform::SingleWindow<confirmReactivateService>::get(); }
    static confirmReactivateService* ifOpen() { return platform::SingleWindow<confirmReactivateService>::ifOpen(); }

    static const char* const kSelectService;  // "Please select a service to reactivate."

    void serviceListRefresh();
    void listServiceDetails();
    void reactivateService();

private:
    void PushButton1_Action();
    void PushButton2_Action();
    void serviceListBox_Open();
};

}  // namespace catalog

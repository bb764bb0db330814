#pragma once
// The "Please confirm..." windows that the Deactivate buttons of the Inventory and Services
// tabs open. They hold no data: "Yes" acts on the code the tab's form holds at that moment.
#include "platform/controls/ControlWindow.h"

namespace catalog {

class confirmInventoryDeactivate : public platform::ControlWindow {
    Q_OBJECT
public:
    confirmInventoryDeactivate();
    static confirmInventoryDeactivate* instance() { return platform::SingleWindow<confirmInventoryDeactivate>::get(); }
    static confirmInventoryDeactivate* ifOpen() {
        return platform::SingleWindow<confirmInventoryDeactivate>::ifOpen();
    }

private:
    void saveYes_Action();
    void saveNo_Action();
};

class confirmServiceDeactivate : public platform::ControlWindow {
    Q_OBJECT
public:
    confirmServiceDeactivate();
    static confirmServiceDeactivate* instance() { return platform::SingleWindow<confirmServiceDeactivate>::get(); }
    static confirmServiceDeactivate* ifOpen() { return platform::SingleWindow<confirmServiceDeactivate>::ifOpen(); }

private:
    void saveYes_Action();
    void saveNo_Action();
};

}  // namespace catalog

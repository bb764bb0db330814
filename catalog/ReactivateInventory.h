#pragma once
// "Reactivate Inventory": the deactivated items with their stock; a double-click chooses
// one, "Reactivate" makes it active again and lists it on the Inventory tab.
#include "platform/controls/ControlWindow.h"

namespace catalog {

class confirmReactivateInventory : public platform::ControlWindow {
    Q_OBJECT
public:
    confirmReactivateInventory();
    static confirmReactivateInventory* instance() { return platform::SingleWindow<confirmReactivateInventory>::get(); }
    static confirmReactivateInventory* ifOpen() {
        return platform::SingleWindow<confirmReactivateInventory>::ifOpen();
    }

    static const char* const kSelectItem;  // "Please select an item to reactivate."

    void inventoryListRefresh();
    void listInventoryDetails();
    void reactivateItem();

private:
    void PushButton1_Action();
    void PushButton2_Action();
    void inventoryListBox_Open();
};

}  // namespace catalog

#include "DeactivateWindows.h"
#include "InventoryTab.h"
#include "ServicesTab.h"

namespace catalog {

namespace {

using platform::ControlKind;
using platform::ControlRow;
using platform::EventKind;

constexpr const char* kTitle = "Please confirm...";

const ControlRow kInventoryRows[] = {
    {"StaticText1", ControlKind::Label, nullptr, -1, 20, 14, 335, 20,
     "Are you sure you want to deactivate this Inventory Item?", {.textAlign = 1}, {}},
    {"saveYes", ControlKind::PushButton, nullptr, -1, 65, 46, 69, 20, "Yes", {.isDefault = true},
     {{{EventKind::Action, "saveYes_Action"}}}},
    {"saveNo", ControlKind::PushButton, nullptr, -1, 241, 46, 69, 20, "No", {.isCancel = true},
     {{{EventKind::Action, "saveNo_Action"}}}},
};

const ControlRow kServiceRows[] = {
    {"StaticText1", ControlKind::Label, nullptr, -1, 20, 14, 310, 20,
     "Are you sure you want to deactivate this Service?", {.textAlign = 1}, {}},
    {"saveYes", ControlKind::PushButton, nullptr, -1, 72, 45, 69, 20, "Yes", {.isDefault = true},
     {{{EventKind::Action, "saveYes_Action"}}}},
    {"saveNo", ControlKind::PushButton, nullptr, -1, 209, 45, 69, 20, "No", {.isCancel = true},
     {{{EventKind::Action, "saveNo_Action"}}}},
};

}  // namespace

confirmInventoryDeactivate::confirmInventoryDeactivate() : ControlWindow(kTitle, 375, 85) {
    setObjectName("confirmInventoryDeactivate");
    on("saveYes_Action", [this] { saveYes_Action(); });
    on("saveNo_Action", [this] { saveNo_Action(); });
    build(kInventoryRows);
}

void confirmInventoryDeactivate::saveYes_Action() {
    if (InventoryTab* tab = InventoryTab::ofOpenMainWindow()) {
        tab->deactivateInventory();
        tab->inventoryListRefresh();
    }
    close();
}

void confirmInventoryDeactivate::saveNo_Action() { close(); }

confirmServiceDeactivate::confirmServiceDeactivate() : ControlWindow(kTitle, 350, 85) {
    setObjectName("confirmServiceDeactivate");
    on("saveYes_Action", [this] { saveYes_Action(); });
    on("saveNo_Action", [this] { saveNo_Action(); });
    build(kServiceRows);
}

void confirmServiceDeactivate::saveYes_Action() {
    if (ServicesTab* tab = ServicesTab::ofOpenMainWindow()) {
        tab->deactivateService();
        tab->serviceListRefresh();
    }
    close();
}

void confirmServiceDeactivate::saveNo_Action() { close(); }

}  // namespace catalog

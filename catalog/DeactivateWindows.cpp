/*
 * Builds two confirmation windows from one base class: a DeactivationKind supplies the object
 * name, width and control rows, while the button handlers are shared. askFor must have named a tab
 * before "Yes" can act; the tab then deactivates its entry and refreshes its list, and the window
 * closes whether or not a tab was there.
 */
#include "DeactivateWindows.h"
#include "CatalogueTab.h"

namespace catalog {

namespace {

using platform::ControlKind;
using platform::ControlRow;
using platform::EventKind;

constexpr const char* kTitle = "Please confirm...";

// The width of 375 in this window's kind belongs with these positions: the label starts at 20 and
// is 335 wide, which leaves 20 on the right as well.
const ControlRow kDeactivateInventoryRows[] = {
    {"StaticText1", ControlKind::Label, nullptr, -1, 20, 14, 335, 20,
     "Are you sure you want to deactivate this Inventory Item?", {.textAlign = 1}, {}},
    {"saveYes", ControlKind::PushButton, nullptr, -1, 65, 46, 69, 20, "Yes", {.isDefault = true},
     {{{EventKind::Action, "saveYes_Action"}}}},
    {"saveNo", ControlKind::PushButton, nullptr, -1, 241, 46, 69, 20, "No", {.isCancel = true},
     {{{EventKind::Action, "saveNo_Action"}}}},
};

const ControlRow kDeactivateServiceRows[] = {
    {"StaticText1", ControlKind::Label, nullptr, -1, 20, 14, 310, 20,
     "Are you sure you want to deactivate this Service?", {.textAlign = 1}, {}},
    {"saveYes", ControlKind::PushButton, nullptr, -1, 72, 45, 69, 20, "Yes", {.isDefault = true},
     {{{EventKind::Action, "saveYes_Action"}}}},
    {"saveNo", ControlKind::PushButton, nullptr, -1, 209, 45, 69, 20, "No", {.isCancel = true},
     {{{EventKind::Action, "saveNo_Action"}}}},
};

}  // namespace

DeactivateConfirmation::DeactivateConfirmation(const DeactivationKind& kind) : ControlWindow(kTitle, kind.width, 85) {
    setObjectName(kind.windowName);
    on("saveYes_Action", [this] { saveYes_Action(); });
    on("saveNo_Action", [this] { saveNo_Action(); });
    build(kind.rows);
}

void DeactivateConfirmation::askFor(CatalogueTab& tab) { tab_ = &tab; }

// tab_ is a QPointer, so it turns null when the tab is destroyed while the window is open; "Yes"
// then just closes.
void DeactivateConfirmation::saveYes_Action() {
    if (tab_) {
        // The entry deactivated left the list as it went; the list shows as refreshed.
        tab_->deactivate();
        tab_->listRefresh(QStringList{});
    }
    close();
}

void DeactivateConfirmation::saveNo_Action() { close(); }

// The kind is a temporary that lasts just for the base constructor call, but its rows refer to a
// static table that outlives the window.
confirmInventoryDeactivate::confirmInventoryDeactivate()
    : DeactivateConfirmation({"confirmInventoryDeactivate", 375, kDeactivateInventoryRows}) {}

confirmServiceDeactivate::confirmServiceDeactivate()
    : DeactivateConfirmation({"confirmServiceDeactivate", 350, kDeactivateServiceRows}) {}

}  // namespace catalog

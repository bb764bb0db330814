#pragma once
// "Reactivate Inventory" and "Reactivate Service": the deactivated items (with their stock) or
// services; a double-click chooses one, "Reactivate" makes it live again, and its tab lists it
// again. One implementation; a ReactivationKind says where the two differ.
#include "CatalogueRows.h"
#include "platform/controls/ControlWindow.h"
#include <array>

namespace app {
class AppState;
}

namespace catalog {

struct ReactivationKind {
    Catalogue catalogue;
    const char* windowName;
    const char* title;
    std::span<const platform::ControlRow> rows;
    const char* list;
    const char* codeField;  // hidden: the chosen code
    std::array<int, 7> listAlignments;
    bool listsCostAndStock;
    const char* selectMessage;
    void (app::AppState::*reactivated)();
    void (*closeWindow)();
};

class ReactivationWindow : public platform::ControlWindow {
    Q_OBJECT
public:
    // inventoryListRefresh, serviceListRefresh
    void listRefresh();
    // listInventoryDetails, listServiceDetails: chooses the double-clicked row's code.
    void listDetails();
    // reactivateItem, reactivateService
    void reactivate();

protected:
    explicit ReactivationWindow(const ReactivationKind& kind);

private:
    void listOpen();
    void PushButton1_Action();

    const ReactivationKind& kind_;
};

class confirmReactivateInventory : public ReactivationWindow {
public:
    confirmReactivateInventory();
    static confirmReactivateInventory* instance() { return platform::SingleWindow<confirmReactivateInventory>::get(); }
    static confirmReactivateInventory* ifOpen() {
        return platform::SingleWindow<confirmReactivateInventory>::ifOpen();
    }

    static const char* const kSelectItem;  // "Please select an item to reactivate."
};

class confirmReactivateService : public ReactivationWindow {
public:
    confirmReactivateService();
    static confirmReactivateService* instance() { return platform::SingleWindow<confirmReactivateService>::get(); }
    static confirmReactivateService* ifOpen() { return platform::SingleWindow<confirmReactivateService>::ifOpen(); }

    static const char* const kSelectService;  // "Please select a service to reactivate."
};

// How the Tools menu brings them up: the open window comes to the front without refilling its
// list; a new one fills it first.
void showConfirmReactivateInventory();
void showConfirmReactivateService();

}  // namespace catalog

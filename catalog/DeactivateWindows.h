#pragma once
// The "Please confirm..." windows that the Deactivate buttons of the Inventory and Services
// tabs open. They hold no data: "Yes" acts on the code the tab's form holds at that moment.
#include "platform/controls/ControlWindow.h"
#include <QPointer>

namespace catalog {

class CatalogueTab;

struct DeactivationKind {
    const char* windowName;
    int width;
    std::span<const platform::ControlRow> rows;
};

class DeactivateConfirmation : public platform::ControlWindow {
    Q_OBJECT
public:
    // The tab whose entry "Yes" deactivates; none once that tab is gone.
    void askFor(CatalogueTab& tab);

protected:
    explicit DeactivateConfirmation(const DeactivationKind& kind);

private:
    void saveYes_Action();
    void saveNo_Action();

    QPointer<CatalogueTab> tab_;
};

class confirmInventoryDeactivate : public DeactivateConfirmation {
public:
    confirmInventoryDeactivate();
    static confirmInventoryDeactivate* instance() { return platform::SingleWindow<confirmInventoryDeactivate>::get(); }
    static confirmInventoryDeactivate* ifOpen() {
        return platform::SingleWindow<confirmInventoryDeactivate>::ifOpen();
    }
};

class confirmServiceDeactivate : public DeactivateConfirmation {
public:
    confirmServiceDeactivate();
    static confirmServiceDeactivate* instance() { return platform::SingleWindow<confirmServiceDeactivate>::get(); }
    static confirmServiceDeactivate* ifOpen() { return platform::SingleWindow<confirmServiceDeactivate>::ifOpen(); }
};

// Brings the window to the front, asking on behalf of `tab`.
template <class Window> void askToDeactivate(CatalogueTab& tab) {
    Window* window = Window::instance();
    window->askFor(tab);
    platform::showInFront(window);
}

}  // namespace catalog

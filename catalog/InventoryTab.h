#pragma once
// The Inventory tab of the main window: the item form and the list of active items.
#include <QString>

namespace platform {
class ControlWindow;
}

namespace catalog {

class InventoryTab {
public:
    explicit InventoryTab(platform::ControlWindow& window);
    ~InventoryTab();
    InventoryTab(const InventoryTab&) = delete;
    InventoryTab& operator=(const InventoryTab&) = delete;

    // The tab of the open main window, for the windows that act on it; nullptr when none is open.
    static InventoryTab* ofOpenMainWindow();

    void inventoryListRefresh();
    void saveInventoryItem();
    void editInventoryItems();
    void listInventoryDetails();
    void deactivateInventory();

    void itemAdd_Action();
    void itemEdit_Action();
    void itemCancel_Action();
    void itemDeactivate_Action();
    void inventoryListBox_Open();
    void inventoryListBox_DoubleClick();
    void txtUnitCost_TextChange();
    void txtUnitPrice_TextChange();
    void txtInStock_TextChange();

    static const char* const kItemIDMissing;  // "You must input an Item ID before saving."
    static const char* const kItemIDInUse;

private:
    QString text(const char* field) const;
    QString itemCode() const;  // the code field, upper-cased
    void clearForm();
    void showAdding();

    platform::ControlWindow& window_;
    // What the stock field showed when the item was loaded: Update books a correction only
    // when the user changed it, by the difference to this figure.
    QString loadedStockText_;
    double loadedStock_ = 0;
};

}  // namespace catalog

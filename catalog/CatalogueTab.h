#pragma once
// The Inventory and the Services tab of the main window: an entry form above the list of live
// entries. One implementation; a CatalogueTabKind names each tab's controls and messages and
// says where the two differ.
#include "CatalogueRows.h"
#include "app/KeptList.h"
#include "platform/Decimal.h"
#include <QObject>
#include <array>
#include <optional>
#include <vector>

namespace app {
class AppState;
}
namespace db {
class Connection;
}
namespace platform {
class ControlWindow;
class ListColumn;
}

namespace catalog {

class CatalogueTab;

struct CatalogueTabKind {
    Catalogue catalogue;
    // The form's fields, in the order they are emptied.
    const char* codeField;
    const char* nameField;
    const char* descriptionField;
    const char* unitField;
    const char* costField;
    const char* priceField;
    const char* stockField;  // nullptr: the catalogue keeps no stock
    const char* addButton;
    const char* editButton;
    const char* cancelButton;
    const char* deactivateButton;
    const char* list;
    std::array<int, 7> listAlignments;  // per list column, see platform::Listbox
    const char* codeMissing;
    const char* codeInUse;
    const char* codeDeactivated;  // "%1" stands for the menu path of reactivateItem
    const char* reactivateItem;   // the menu item that brings a deactivated entry back
    // What Deactivate says to an empty code; nullptr: it asks all the same.
    const char* deactivateNeedsCode;
    // Add and Update refresh the list after a refusal or a failure too.
    bool listRefreshedAfterEveryAttempt;
    void (*askToDeactivate)(CatalogueTab& tab);
    // Raised when an entry was made active again elsewhere.
    void (app::AppState::*reactivated)();
};

extern const CatalogueTabKind kInventoryTab;
extern const CatalogueTabKind kServicesTab;

// Update's refusal of a count whose difference from the stock on hand no stored figure can hold.
extern const char* const kCountTooFar;

// The refusal of a code that only deactivated entries have, naming where to bring them back.
QString codeDeactivatedMessage(const CatalogueTabKind& kind);

// What a tab's list shows: its live entries, and for items their stock.
struct CatalogueListing {
    EntryColumns entries;
    std::vector<std::optional<platform::Decimal>> stock;  // by entry; empty for services
};
CatalogueListing readListing(db::Connection& connection, const CatalogueTabKind& kind);
// The same of the entries with one of `codes` alone.
CatalogueListing readListing(db::Connection& connection, const CatalogueTabKind& kind, const QStringList& codes);

class CatalogueTab : public QObject {
    Q_OBJECT
public:
    CatalogueTab(platform::ControlWindow& window, const CatalogueTabKind& kind);

    // inventoryListRefresh, serviceListRefresh: the entries with `codes` read again; all of them,
    // once the list shows, for none named.
    void listRefresh(const std::optional<QStringList>& codes = std::nullopt);
    // Starts reading the list apart, for when it first shows.
    void readListAhead();
    // deactivateInventory, deactivateService: the code the form holds, then the form empties.
    void deactivate();

private:
    bool saveEntry();
    bool updateEntry();
    void listDetails();
    void addAction();
    void editAction();
    void deactivateAction();
    void listOpen();

    QString text(const char* field) const;
    QString code() const;  // the code field, upper-cased
    // The form as typed; nothing after the refusal of its cost or its price.
    std::optional<CatalogueEntry> typedEntry() const;
    void clearForm();
    void showAdding();
    void showList(CatalogueListing read);
    // The list's columns of `read`, its entries' keys last, unshown.
    std::vector<platform::ListColumn> listColumns(CatalogueListing read) const;

    platform::ControlWindow& window_;
    const CatalogueTabKind& kind_;
    app::KeptList<CatalogueListing> list_;
};

}  // namespace catalog

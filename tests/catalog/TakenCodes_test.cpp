// Adding a code that is already taken: a live entry's code is in use; a code that only
// deactivated entries have is refused with where to bring them back.
#include "CatalogFixture.h"
#include "catalog/CatalogueTab.h"
#include "catalog/DeactivateWindows.h"
#include <gmock/gmock.h>

namespace catalog_tests {
namespace {

using ::testing::ElementsAre;

struct TakenCase {
    const char* name;
    bool items;
    bool deactivated;     // the stored entry with the code is deactivated
    bool liveTwinStored;  // a second, live entry has the same code (codes are not unique)
    const char* message;
};

void PrintTo(const TakenCase& c, std::ostream* os) { *os << c.name; }

class TakenCodes : public CatalogFixture, public ::testing::WithParamInterface<TakenCase> {
protected:
    const char* table() const { return GetParam().items ? "tblInventoryItems" : "tblServices"; }
    const char* codeField() const { return GetParam().items ? "txtItemID" : "txtServiceID"; }

    void add(const QString& code) {
        if (GetParam().items)
            addItem(code, "1", "2", "3");
        else
            addService(code, "1", "2");
    }

    // Deactivates the stored entry of the code as a person does: load it, Deactivate, Yes.
    void deactivateOnTheTab(const char* list) {
        doubleClickRow(list, 0);
        click(GetParam().items ? "itemDeactivate" : "serviceDeactivate");
        platform::ControlWindow* confirm = GetParam().items
                                               ? static_cast<platform::ControlWindow*>(catalog::confirmInventoryDeactivate::ifOpen())
                                               : catalog::confirmServiceDeactivate::ifOpen();
        ASSERT_NE(confirm, nullptr);
        click(confirm, "saveYes");
        settle();
    }
};

TEST_P(TakenCodes, AreRefusedWithTheirOwnMessage) {
    const TakenCase& c = GetParam();
    const char* list = c.items ? "inventoryListBox" : "serviceListBox";
    add("ab-1");
    if (c.deactivated) deactivateOnTheTab(list);
    if (c.liveTwinStored) {
        add("twin");
        execute(QStringLiteral("update %1 set %2 = 'AB-1' where %2 = 'TWIN'").arg(table(), c.items ? "itemID" : "serviceID"));
    }
    const QVariantList rowsBefore = query(QStringLiteral("select lineID from %1").arg(table()));
    const QVariantList bookedBefore = query("select lineID from tblPurchaseOrderItems");
    shown().clear();

    add("Ab-1");

    EXPECT_THAT(shown(), ElementsAre(QString::fromUtf8(c.message)));
    EXPECT_EQ(query(QStringLiteral("select lineID from %1").arg(table())), rowsBefore);
    EXPECT_EQ(query("select lineID from tblPurchaseOrderItems"), bookedBefore);
    EXPECT_EQ(window->edit(codeField())->text(), "Ab-1");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TakenCodes,
    ::testing::Values(
        TakenCase{"LiveItem", true, false, false, "This Item ID is already in use. Please choose another Item ID."},
        TakenCase{"DeactivatedItem", true, true, false,
                  "This Item ID belongs to a deactivated item. You can bring it back with Tools > Reactivate "
                  "Inventory."},
        TakenCase{"DeactivatedAndLiveItem", true, true, true,
                  "This Item ID is already in use. Please choose another Item ID."},
        TakenCase{"LiveService", false, false, false,
                  "This Service ID is already in use. Please choose another Service ID."},
        TakenCase{"DeactivatedService", false, true, false,
                  "This Service ID belongs to a deactivated service. You can bring it back with Tools > Reactivate "
                  "Service."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace catalog_tests

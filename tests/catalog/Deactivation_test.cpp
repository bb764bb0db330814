// Deactivating from the tabs through "Please confirm...", and reactivating through the
// windows of the Tools menu.
#include "CatalogFixture.h"
#include "Waits.h"
#include "app/TabPanel.h"
#include "catalog/CatalogueTab.h"
#include "catalog/DeactivateWindows.h"
#include "catalog/ReactivateWindows.h"
#include "platform/menus/MenuRouter.h"
#include <QTest>
#include <gmock/gmock.h>

namespace catalog_tests {
namespace {

using catalog::confirmInventoryDeactivate;
using catalog::confirmReactivateInventory;
using catalog::confirmReactivateService;
using catalog::confirmServiceDeactivate;
using ::testing::ElementsAre;

class Deactivation : public CatalogFixture {
protected:
    // Chooses a Tools menu item as a person would, with the main window in front.
    void chooseFromTools(const char* item) {
        platform::showInFront(window);
        // A failed ASSERT leaves only this helper, not the test that called it, so callers still
        // have to check that the window they wanted is open.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, testing_support::kEventWaitMs));
        ASSERT_TRUE(platform::MenuRouter::instance().choose(item));
    }
};

// Follows one item through the whole round trip, with a second, active item beside it to show that
// only the chosen one moves.
TEST_F(Deactivation, AnItemMovesToTheReactivationWindowAndBack) {
    addItem("widget", "1.2345", "9.999", "7");
    addItem("gadget", "2", "3", "1", "Gadget");
    doubleClickRow("inventoryListBox", 0);
    click("itemDeactivate");
    confirmInventoryDeactivate* confirm = confirmInventoryDeactivate::ifOpen();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->windowTitle(), "Please confirm...");
    click(confirm, "saveYes");
    // Delivers the deferred deletes of the closed window, so that ifOpen() can be checked for null
    // next.
    settle();

    EXPECT_EQ(confirmInventoryDeactivate::ifOpen(), nullptr);
    EXPECT_EQ(query("select active from tblInventoryItems order by lineID"), (QVariantList{"No", "Yes"}));
    EXPECT_EQ(column("inventoryListBox", 0), QStringList{"GADGET"});
    // The form has left the loaded item and is ready for a new one: the code is empty and
    // editable, Add is enabled and Update is not.
    EXPECT_EQ(window->edit("txtItemID")->text(), "");
    EXPECT_TRUE(window->edit("txtItemID")->isEnabled());
    EXPECT_TRUE(window->button("itemAdd")->isEnabled());
    EXPECT_FALSE(window->button("itemEdit")->isEnabled());

    chooseFromTools("menuReactivateInventory");
    confirmReactivateInventory* reactivate = confirmReactivateInventory::ifOpen();
    ASSERT_NE(reactivate, nullptr);
    // Cost and price as plain numbers, and the stock from the same bookings as before.
    EXPECT_THAT(listRow(reactivate, "inventoryListBox", 0),
                ElementsAre("WIDGET", "Widget", "", "", "1.2345", "9.999", "7"));
    // The active gadget must not be offered for reactivation.
    EXPECT_EQ(reactivate->list("inventoryListBox")->listCount(), 1);
    EXPECT_FALSE(reactivate->list("inventoryListBox")->cellBackground(0, 0).isValid());

    doubleClickRow(reactivate, "inventoryListBox", 0);
    click(reactivate, "PushButton1");
    EXPECT_TRUE(shown().isEmpty());
    // The row leaves this window as soon as it is reactivated, without the window being reopened.
    EXPECT_EQ(reactivate->list("inventoryListBox")->listCount(), 0);
    EXPECT_EQ(query("select active from tblInventoryItems order by lineID"), (QVariantList{"Yes", "Yes"}));
    // The main window's list is already up to date while the reactivation window is still open,
    // and the widget is back ahead of the gadget instead of at the end.
    EXPECT_EQ(column("inventoryListBox", 0), (QStringList{"WIDGET", "GADGET"}));
    // Deactivating and reactivating must neither lose stock nor book it twice, so the counts are
    // the 7 and 1 typed at the start.
    EXPECT_EQ(column("inventoryListBox", 6), (QStringList{"7", "1"}));

    // Nothing is chosen any more.
    click(reactivate, "PushButton1");
    // The earlier check found no messages, so this one comes from the second press alone:
    // reactivating the row also cleared the choice.
    EXPECT_THAT(shown(), ElementsAre(confirmReactivateInventory::kSelectItem));
    click(reactivate, "PushButton2");
    settle();
    EXPECT_EQ(confirmReactivateInventory::ifOpen(), nullptr);
}

TEST_F(Deactivation, NoLeavesTheItemAndTheFormAsTheyWere) {
    addItem("widget", "1", "2", "7");
    doubleClickRow("inventoryListBox", 0);
    click("itemDeactivate");
    click(confirmInventoryDeactivate::ifOpen(), "saveNo");
    settle();

    EXPECT_EQ(confirmInventoryDeactivate::ifOpen(), nullptr);
    EXPECT_EQ(scalar("select active from tblInventoryItems"), "Yes");
    // Answering No keeps the item loaded, so editing can go on where it stopped.
    EXPECT_EQ(window->edit("txtItemID")->text(), "WIDGET");
    EXPECT_TRUE(window->button("itemEdit")->isEnabled());
}

TEST_F(Deactivation, AnOpenReactivationWindowComesToTheFrontWithoutRefilling) {
    addItem("widget", "1", "2", "7");
    chooseFromTools("menuReactivateInventory");
    confirmReactivateInventory* first = confirmReactivateInventory::ifOpen();
    ASSERT_NE(first, nullptr);
    // Opened while no item is inactive, so the list starts empty; the check at the end relies on
    // this.
    EXPECT_EQ(first->list("inventoryListBox")->listCount(), 0);

    doubleClickRow("inventoryListBox", 0);
    click("itemDeactivate");
    click(confirmInventoryDeactivate::ifOpen(), "saveYes");
    chooseFromTools("menuReactivateInventory");
    EXPECT_EQ(confirmReactivateInventory::ifOpen(), first);
    // WIDGET is inactive by now, so a refill would give one row. Zero rows in the same window show
    // that choosing the menu item again only brought it forward.
    EXPECT_EQ(first->list("inventoryListBox")->listCount(), 0);
}

TEST_F(Deactivation, AServiceMovesToTheReactivationWindowAndBack) {
    addService("ab-1", "1", "9.999");
    // The apostrophe would break any statement that pasted the code between quotes, so this code
    // is taken through adding, deactivating, listing and reactivating.
    addService("o'neil", "2", "3", "Quoted");
    doubleClickRow("serviceListBox", 1);
    click("serviceDeactivate");
    click(confirmServiceDeactivate::ifOpen(), "saveYes");
    settle();

    EXPECT_EQ(confirmServiceDeactivate::ifOpen(), nullptr);
    EXPECT_EQ(query("select active from tblServices order by lineID"), (QVariantList{"Yes", "No"}));
    EXPECT_EQ(column("serviceListBox", 0), QStringList{"AB-1"});
    // Unlike the item form's Update button, this one stays enabled with no service loaded; a
    // missing code is answered with a message instead.
    EXPECT_TRUE(window->button("serviceDeactivate")->isEnabled());

    chooseFromTools("menuReactivateService");
    confirmReactivateService* reactivate = confirmReactivateService::ifOpen();
    ASSERT_NE(reactivate, nullptr);
    // A service row has five columns and no stock. Its last figure is the price, 3; the cost of 2
    // does not appear.
    EXPECT_THAT(listRow(reactivate, "serviceListBox", 0), ElementsAre("O'NEIL", "Quoted", "", "", "3"));
    doubleClickRow(reactivate, "serviceListBox", 0);
    click(reactivate, "PushButton1");
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(reactivate->list("serviceListBox")->listCount(), 0);
    EXPECT_EQ(column("serviceListBox", 0), (QStringList{"AB-1", "O'NEIL"}));
}

TEST_F(Deactivation, AServiceCodeIsNeededBeforeAskingAndAnEmptyItemFormChangesNothing) {
    addItem("widget", "1", "2", "7");
    showPage(app::ServicesPage);
    click("serviceDeactivate");
    // The services page refuses before any question is asked, so no confirmation window opens.
    EXPECT_THAT(shown(), ElementsAre(catalog::kServicesTab.deactivateNeedsCode));
    EXPECT_EQ(confirmServiceDeactivate::ifOpen(), nullptr);

    showPage(app::InventoryPage);
    click("itemDeactivate");
    // The inventory page does ask, even with no item loaded, so the harmless outcome has to come
    // from the Yes step.
    ASSERT_NE(confirmInventoryDeactivate::ifOpen(), nullptr);
    click(confirmInventoryDeactivate::ifOpen(), "saveYes");
    // An update that matched more than the empty code would turn WIDGET, the only item, to "No".
    EXPECT_EQ(scalar("select active from tblInventoryItems"), "Yes");
    EXPECT_EQ(column("inventoryListBox", 0), QStringList{"WIDGET"});
}

}  // namespace
}  // namespace catalog_tests

// The reactivation windows: the hidden chosen code, refusals, the keyboard of the
// "Please confirm..." windows, and what a failed connection leaves behind.
#include "CatalogFixture.h"
#include "app/ConnectOrReport.h"
#include "catalog/DeactivateWindows.h"
#include "catalog/ReactivateWindows.h"
#include "db/Database.h"
#include <QFile>
#include <gmock/gmock.h>

namespace catalog_tests {
namespace {

using catalog::confirmInventoryDeactivate;
using catalog::confirmReactivateInventory;
using catalog::confirmReactivateService;
using catalog::confirmServiceDeactivate;
using ::testing::ElementsAre;

// Exercises the windows that switch items and services off and on again, through their buttons,
// their keys and a lost database. A double click in a reactivation window puts the row's code into
// its hidden txtItemID field, and PushButton1 acts on that code, not on the highlighted row. The
// deactivation windows take their code from the catalogue tab that opened them. deactivateAllItems
// writes to the table directly, so it has to run before a reactivation window is opened and lists
// the inactive rows.
class Reactivation : public CatalogFixture {
protected:
    void deactivateAllItems() { execute("update tblInventoryItems set active = 'No'"); }
};

TEST_F(Reactivation, TheDoubleClickedRowIsReactivatedNotTheHighlightedOne) {
    addItem("first", "1", "2", "3");
    addItem("second", "1", "2", "3");
    deactivateAllItems();
    catalog::showConfirmReactivateInventory();
    confirmReactivateInventory* reactivate = confirmReactivateInventory::ifOpen();
    ASSERT_NE(reactivate, nullptr);
    platform::Listbox* list = reactivate->list("inventoryListBox");
    ASSERT_EQ(list->listCount(), 2);

    doubleClickRow(reactivate, "inventoryListBox", 0);
    // Moves the highlight to SECOND while FIRST stays the chosen code, so that the two disagree
    // when the button is clicked.
    testing_support::clickRow(list, 1);
    ASSERT_EQ(list->listIndex(), 1);
    click(reactivate, "PushButton1");

    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(query("select itemID || '/' || active from tblInventoryItems order by lineID"),
              (QVariantList{"FIRST/Yes", "SECOND/No"}));
    EXPECT_EQ(column(reactivate, "inventoryListBox", 0), QStringList{"SECOND"});
    // The tab still listed both items, as they were deactivated behind its back; showing FIRST
    // alone means that reactivation also reloaded this list.
    EXPECT_EQ(column("inventoryListBox", 0), QStringList{"FIRST"});
}

TEST_F(Reactivation, NothingChosenIsRefusedInEitherWindow) {
    addItem("widget", "1", "2", "3");
    deactivateAllItems();
    catalog::showConfirmReactivateInventory();
    catalog::showConfirmReactivateService();
    confirmReactivateInventory* items = confirmReactivateInventory::ifOpen();
    confirmReactivateService* services = confirmReactivateService::ifOpen();
    ASSERT_NE(items, nullptr);
    ASSERT_NE(services, nullptr);

    // A single click only highlights a row.
    testing_support::clickRow(items->list("inventoryListBox"), 0);
    click(items, "PushButton1");
    // No service was ever added, so this window has an empty list and must still answer with its
    // own message.
    click(services, "PushButton1");

    EXPECT_THAT(shown(), ElementsAre(confirmReactivateInventory::kSelectItem, confirmReactivateService::kSelectService));
    EXPECT_EQ(scalar("select active from tblInventoryItems"), "No");
}

TEST_F(Reactivation, TheWindowCanBeEnlargedWithItsControlsInPlace) {
    catalog::showConfirmReactivateService();
    confirmReactivateService* reactivate = confirmReactivateService::ifOpen();
    ASSERT_NE(reactivate, nullptr);
    const QSize before = reactivate->size();
    const QRect listBefore = reactivate->list("serviceListBox")->geometry();

    reactivate->resize(before + QSize(200, 100));
    EXPECT_EQ(reactivate->size(), before + QSize(200, 100));
    // The extra room stays empty: the list neither grows nor moves with the window.
    EXPECT_EQ(reactivate->list("serviceListBox")->geometry(), listBefore);
}

TEST_F(Reactivation, ReturnAnswersYesAndEscapeAnswersNo) {
    addService("ab-1", "1", "2");
    addService("cd-2", "1", "2");
    doubleClickRow("serviceListBox", 0);
    click("serviceDeactivate");
    testing_support::press(confirmServiceDeactivate::ifOpen(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(confirmServiceDeactivate::ifOpen(), nullptr);
    EXPECT_EQ(query("select active from tblServices order by lineID"), (QVariantList{"Yes", "Yes"}));

    // Escape left AB-1 loaded on the tab, so the window can be opened again without another double
    // click.
    click("serviceDeactivate");
    testing_support::press(confirmServiceDeactivate::ifOpen(), Qt::Key_Return);
    settle();
    EXPECT_EQ(confirmServiceDeactivate::ifOpen(), nullptr);
    // Only the loaded service changes; CD-2 stays active and is the one row left in the list.
    EXPECT_EQ(query("select active from tblServices order by lineID"), (QVariantList{"No", "Yes"}));
    EXPECT_EQ(column("serviceListBox", 0), QStringList{"CD-2"});
}

TEST_F(Reactivation, AFailedConnectionWritesNothingAndKeepsTheFormAndTheChosenCode) {
    addItem("widget", "1", "2", "3");
    addItem("gadget", "1", "2", "3");
    // GADGET becomes inactive in the table only. The reactivation window can then hold GADGET
    // while the tab has WIDGET loaded, which gives both windows something to lose.
    execute("update tblInventoryItems set active = 'No' where itemID = 'GADGET'");
    catalog::showConfirmReactivateInventory();
    confirmReactivateInventory* reactivate = confirmReactivateInventory::ifOpen();
    ASSERT_NE(reactivate, nullptr);
    doubleClickRow(reactivate, "inventoryListBox", 0);
    doubleClickRow("inventoryListBox", 0);
    click("itemDeactivate");
    const QString database = db::databaseFilePath();
    // The file is renamed, not deleted, so that its rows can be compared once it is back.
    ASSERT_TRUE(QFile::rename(database, database + ".away"));

    // "Yes": the deactivation's message, then the one of the list refresh that follows it.
    click(confirmInventoryDeactivate::ifOpen(), "saveYes");
    settle();
    EXPECT_THAT(shown(), ElementsAre(app::kConnectIssue, app::kConnectIssue));
    EXPECT_EQ(confirmInventoryDeactivate::ifOpen(), nullptr);
    // The item stays loaded although its window has closed, so the deactivation can be tried
    // again.
    EXPECT_EQ(window->edit("txtItemID")->text(), "WIDGET");
    EXPECT_TRUE(window->button("itemEdit")->isEnabled());

    shown().clear();
    click(reactivate, "PushButton1");
    // One message here, against two above: a failed reactivation is not followed by a refresh that
    // fails as well.
    EXPECT_THAT(shown(), ElementsAre(app::kConnectIssue));
    EXPECT_EQ(reactivate->edit("txtItemID")->text(), "GADGET");
    // The row stays listed, since nothing was reactivated.
    EXPECT_EQ(reactivate->list("inventoryListBox")->listCount(), 1);

    // The file must be back in place before the query, which reads the same database.
    ASSERT_TRUE(QFile::rename(database + ".away", database));
    EXPECT_EQ(query("select active from tblInventoryItems order by lineID"), (QVariantList{"Yes", "No"}));
}

}  // namespace
}  // namespace catalog_tests

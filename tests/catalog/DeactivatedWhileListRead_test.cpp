// A service deactivated on its page while the page's list is still being read: the list is read
// whole once, and shows what reading every service again shows, the service gone.
#include "CatalogFixture.h"
#include "HeldReadings.h"
#include "Waits.h"
#include "app/TabPanel.h"
#include "catalog/CatalogueTab.h"
#include "catalog/DeactivateWindows.h"
#include <QTest>

namespace catalog_tests {
namespace {

class DeactivatedWhileListRead : public CatalogFixture {
protected:
    static QList<QStringList> everyRow(const platform::Listbox* list) {
        QList<QStringList> rows;
        for (int row = 0; row < list->listCount(); ++row) rows << testing_support::listRow(list, row);
        return rows;
    }
};

TEST_F(DeactivatedWhileListRead, TheListIsReadOnceAndTheServiceIsGone) {
    execute("with recursive n(i) as (select 1 union all select i + 1 from n where i < 40) "
            "insert into tblServices (serviceID, serviceName, active) "
            "select printf('S%02d', i), 'Service ' || i, 'Yes' from n");
    testing_support::HeldReadings held;
    showPage(app::ServicesPage);
    platform::showInFront(window);
    const platform::Listbox* list = window->list("serviceListBox");
    ASSERT_TRUE(held.waitForHeld(1, std::chrono::milliseconds(testing_support::kEventWaitMs)));
    ASSERT_EQ(list->model()->rowCount(), 0);

    type("txtServiceID", "S05");
    click("serviceDeactivate");
    catalog::confirmServiceDeactivate* confirm = catalog::confirmServiceDeactivate::ifOpen();
    ASSERT_NE(confirm, nullptr);
    click(confirm, "saveYes");
    settle();
    EXPECT_EQ(query("select active from tblServices where serviceID = 'S05'"), QVariantList{"No"});

    // The reading out goes on to its end; every reading after it is held: the rows come from it.
    held.letGoOfThoseHeld();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount() > 0; }, testing_support::kEventWaitMs));
    const QList<QStringList> shownOnce = everyRow(list);
    held.letGo();
    EXPECT_EQ(shownOnce.size(), 39);
    EXPECT_FALSE(column("serviceListBox", 0).contains("S05"));

    window->servicesTab().listRefresh();
    EXPECT_EQ(shownOnce, everyRow(list));
    EXPECT_TRUE(shown().isEmpty());
}

}  // namespace
}  // namespace catalog_tests

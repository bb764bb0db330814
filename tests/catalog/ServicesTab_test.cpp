// The Services tab: adding, loading, updating and refusals.
#include "CatalogFixture.h"
#include "app/ConnectOrReport.h"
#include "catalog/CatalogueTab.h"
#include "catalog/DeactivateWindows.h"
#include "db/Database.h"
#include <QFile>
#include <gmock/gmock.h>

namespace catalog_tests {
namespace {

using ::testing::ElementsAre;
using Services = CatalogFixture;

// Takes the Services form through adding, loading, updating, deactivating and cancelling, and
// checks list, buttons and table after each step. A service has no stock, so its rows end with the
// price and nothing is booked beside them. Double-clicking a row loads it and locks its code; an
// update or Cancel empties the form and returns to adding. The helpers type into the same window,
// so the steps of a test build on one another.
constexpr const char* kServicesList = "serviceListBox";

TEST_F(Services, AddListsLoadsAndUpdatesWithoutRounding) {
    addService("ab-1", "1234.5", "9.999");
    EXPECT_TRUE(shown().isEmpty());
    // The typed code is stored in capitals. The cost is padded to two decimals, while the price
    // keeps its third.
    EXPECT_THAT(listRow(window, kServicesList, 0), ElementsAre("AB-1", "Repair", "", "", "1,234.50", "9.999"));
    EXPECT_EQ(window->edit("txtServiceID")->text(), "");

    doubleClickRow(kServicesList, 0);
    EXPECT_EQ(window->edit("txtServiceCost")->text(), "1234.50");
    EXPECT_EQ(window->edit("txtServicePrice")->text(), "9.999");
    EXPECT_FALSE(window->edit("txtServiceID")->isEnabled());
    EXPECT_FALSE(window->button("serviceAdd")->isEnabled());
    type("txtServiceName", "Big repair");
    click("serviceEdit");

    // Cost and price come back as entered although only the name was edited, so loading and saving
    // did not round them.
    EXPECT_EQ(query("select serviceID || '/' || serviceName || '/' || unitCost || '/' || unitPrice || '/' || active "
                    "from tblServices"),
              QVariantList{"AB-1/Big repair/1234.5/9.999/Yes"});
    EXPECT_EQ(column(kServicesList, 1), QStringList{"Big repair"});
    EXPECT_TRUE(window->edit("txtServiceID")->isEnabled());
    EXPECT_TRUE(window->button("serviceAdd")->isEnabled());
    EXPECT_FALSE(window->button("serviceEdit")->isEnabled());
    EXPECT_FALSE(window->button("serviceDeactivate")->isEnabled());
}

TEST_F(Services, AnEmptyCodeIsRefused) {
    addService("", "1", "2");
    EXPECT_THAT(shown(), ElementsAre(catalog::kServicesTab.codeMissing));
    EXPECT_EQ(scalar("select COUNT(*) from tblServices"), 0);
}

TEST_F(Services, WithTheDatabaseFileMissingAddReportsOnceAndWritesNothing) {
    ASSERT_TRUE(QFile::remove(db::databaseFilePath()));
    addService("ab-1", "1", "2");
    EXPECT_THAT(shown(), ElementsAre(app::kConnectIssue));
    EXPECT_FALSE(QFile::exists(db::databaseFilePath()));
    // The typed code stays in the form, still in small letters, ready for another try.
    EXPECT_EQ(window->edit("txtServiceID")->text(), "ab-1");
}

TEST_F(Services, InAddingModeDeactivateActsOnTheTypedCodeAndCancelDisablesIt) {
    addService("ab-1", "1", "2");
    addService("cd-2", "1", "2");
    // Without a loaded row the button is enabled after an Add, and it then works on whatever code
    // is typed.
    ASSERT_TRUE(window->button("serviceDeactivate")->isEnabled());
    type("txtServiceID", "ab-1");
    click("serviceDeactivate");
    ASSERT_NE(catalog::confirmServiceDeactivate::ifOpen(), nullptr);
    click(catalog::confirmServiceDeactivate::ifOpen(), "saveYes");
    // The typed ab-1 found the stored AB-1, so capitals do not matter here either.
    EXPECT_EQ(query("select active from tblServices order by lineID"), (QVariantList{"No", "Yes"}));
    EXPECT_EQ(column(kServicesList, 0), QStringList{"CD-2"});
    EXPECT_TRUE(shown().isEmpty());

    // AB-1 has left the list, so row 0 is now CD-2.
    doubleClickRow(kServicesList, 0);
    click("serviceCancel");
    EXPECT_EQ(window->edit("txtServiceID")->text(), "");
    EXPECT_EQ(window->edit("txtServiceCost")->text(), "");
    EXPECT_TRUE(window->edit("txtServiceID")->isEnabled());
    EXPECT_TRUE(window->button("serviceAdd")->isEnabled());
    EXPECT_FALSE(window->button("serviceEdit")->isEnabled());
    // Cancel goes back to adding but leaves this button disabled, unlike the state after an Add
    // checked above.
    EXPECT_FALSE(window->button("serviceDeactivate")->isEnabled());
    EXPECT_EQ(query("select active from tblServices order by lineID"), (QVariantList{"No", "Yes"}));
}

}  // namespace
}  // namespace catalog_tests

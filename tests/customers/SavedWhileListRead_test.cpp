// Customers saved on the page while its list is still being read: the list is read whole once,
// and shows what reading every customer again shows, each saved customer once and in its place.
#include "CustomersFixture.h"
#include "HeldReadings.h"
#include "Waits.h"
#include "customers/CustomersTab.h"
#include <QTest>

namespace customers_testing {
namespace {

struct Saves {
    const char* name;
    QStringList companies;
};

void PrintTo(const Saves& saves, std::ostream* os) { *os << saves.name; }

const Saves kSaves[] = {
    {"OneAmongThem", {"Customer 150b"}},
    {"SeveralFirstAndLast", {"Zulu", "Aardvark", "Customer 150b", "Aardvark"}},
};

class SavedWhileListRead : public CustomersTest, public ::testing::WithParamInterface<Saves> {
protected:
    void SetUp() override {
        createCompany();
        execute("with recursive n(i) as (select 1 union all select i + 1 from n where i < 300) "
                "insert into tblCustomers (customerID, companyName, billAddressCity, active) "
                "select i, 'Customer ' || i, 'City ' || (i % 7), 'Yes' from n");
    }

    static QList<QStringList> everyRow(const platform::Listbox* list) {
        QList<QStringList> rows;
        for (int row = 0; row < list->listCount(); ++row) rows << testing_support::listRow(list, row);
        return rows;
    }
};

TEST_P(SavedWhileListRead, TheListIsReadOnceAndShowsEverySavedCustomerInItsPlace) {
    testing_support::HeldReadings held;
    mainwindow::MainWindow* window = openMainWindow();
    const platform::Listbox* list = window->list("customerListBox");
    ASSERT_TRUE(held.waitForHeld(1, std::chrono::milliseconds(testing_support::kEventWaitMs)));
    ASSERT_EQ(list->model()->rowCount(), 0);

    for (const QString& company : GetParam().companies) saveCustomer(window, company);
    EXPECT_EQ(shown(), QStringList(GetParam().companies.size(), kAdded));

    // The reading out goes on to its end; every reading after it is held: the rows come from it.
    held.letGoOfThoseHeld();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount() > 0; }, testing_support::kEventWaitMs));
    const QList<QStringList> shownOnce = everyRow(list);
    held.letGo();
    EXPECT_EQ(shownOnce.size(), 300 + GetParam().companies.size());
    for (const QString& company : GetParam().companies)
        EXPECT_EQ(column(list, 1).count(company), GetParam().companies.count(company)) << company.toStdString();

    window->customersTab().customerListRefresh();
    EXPECT_EQ(shownOnce, everyRow(list));
    EXPECT_EQ(shown(), QStringList(GetParam().companies.size(), kAdded));
}

INSTANTIATE_TEST_SUITE_P(Saves, SavedWhileListRead, ::testing::ValuesIn(kSaves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace customers_testing

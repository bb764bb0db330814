// A customer saved or updated is read again alone and put in its place in the Customers list,
// every customer pop-up and the project list, which then show what reading every customer again
// shows, names that sort alike, NULL and beyond the basic plane among them.
#include "CustomersFixture.h"
#include "app/AppState.h"
#include "app/DocumentTabViews.h"
#include "customers/CustomersTab.h"
#include "projects/ProjectsTab.h"

namespace customers_testing {
namespace {

using mainwindow::MainWindow;

// The customers' names sort by their bytes: U+FF21 before U+1F600, which UTF-16 orders the other
// way round; equal names by key; NULL before the empty name in the pop-ups' order.
class CustomersWritten : public CustomersTest {
protected:
    void SetUp() override {
        createCompany();
        const QVariantList names{"Baker", QString::fromUtf8("\xF0\x9F\x98\x80 Smile"), "Baker", QVariant(), "",
                                 QString::fromUtf8("\xEF\xBC\xA1 Wide"), QString::fromUtf8("\xC3\x89" "clair"), "baker",
                                 "Zed", "Acme"};
        for (int key = 0; key < int(names.size()); ++key)
            execute("insert into tblCustomers(customerID, companyName, active) values (?, ?, 'Yes')",
                    {key + 2, names[key]});
        for (int project = 1; project <= 4; ++project)
            execute("insert into tblProjects(projectID, customerID, projectDate, active, status) "
                    "values (?, ?, '2024-03-05 00:00:00', 'Yes', 'Open')",
                    {1000 + project, project * 2});
        window = openMainWindow();
        // Every list and pop-up read once, as a person who used them has.
        for (const char* popup : {"customer", "estCustomer", "projectCustomer"}) window->popup(popup)->listCount();
        window->list("projectList")->listCount();
    }

    QStringList everyRow() const {
        QStringList rows;
        for (const char* list : {"customerListBox", "projectList"})
            for (int row = 0; row < window->list(list)->listCount(); ++row)
                rows << QString::fromUtf8(list) + ": " + testing_support::listRow(window->list(list), row).join('|');
        for (const char* popup : {"customer", "customerID", "estCustomer", "estCustomerID", "projectCustomer",
                                  "projectCustomerID"})
            rows << QString::fromUtf8(popup) + ": " + items(window->popup(popup)).join('|');
        return rows;
    }

    // What reading every customer again shows.
    QStringList readAgain() const {
        window->customersTab().customerListRefresh();
        window->customersTab().customerPopupRefresh();
        window->customersTab().estCustomerPopupRefresh();
        window->projectsTab().projectListRefresh();
        window->projectsTab().ttCustomerRefresh();
        return everyRow();
    }

    void update(int row, const QString& name) {
        doubleClickRow(window->list("customerListBox"), row);
        type(window, "txtCustomerCompany", name);
        click(window, "customerEdit");
    }

    MainWindow* window = nullptr;
};

TEST_F(CustomersWritten, ASavedCustomerStandsWhereReadingEveryCustomerPutsIt) {
    for (const char* name : {"Baker", "baker", "Aardvark", "\xC3\x89" "clair", "\xEF\xBC\xA1", "zzz"}) {
        SCOPED_TRACE(name);
        saveCustomer(window, QString::fromUtf8(name));
        const QStringList written = everyRow();
        EXPECT_EQ(written, readAgain());
    }
    EXPECT_EQ(shown(), QStringList(6, kAdded));
}

TEST_F(CustomersWritten, AnUpdatedCustomerMovesWithItsNameInEveryListAndPopup) {
    const auto rowOf = [this](const QString& key) {
        return int(column(window->list("customerListBox"), 0).indexOf(key));
    };
    for (const auto& [key, name] : {std::pair{"4", "Aaa"}, std::pair{"10", "Baker"}, std::pair{"2", "\xEF\xBC\xA1"},
                                    std::pair{"5", "Mid"}}) {
        SCOPED_TRACE(key);
        update(rowOf(QString::fromUtf8(key)), QString::fromUtf8(name));
        const QStringList written = everyRow();
        EXPECT_EQ(written, readAgain());
    }
    EXPECT_TRUE(shown().contains(kUpdated));
}

// An unnamed customer after an empty name by key: the database puts it first all the same.
TEST_F(CustomersWritten, EveryListAndPopupOrdersTheCustomersAsTheDatabaseOrdersTheirNames) {
    execute("insert into tblCustomers(customerID, companyName, active) values (12, NULL, 'Yes')");
    readAgain();
    QStringList byDatabase;
    for (const QVariant& key : testing_support::query("select customerID from tblCustomers where customerID > 0 "
                                                      "and active = 'Yes' order by companyName, customerID"))
        byDatabase << key.toString();
    EXPECT_EQ(column(window->list("customerListBox"), 0), byDatabase);
    for (const char* popup : {"customerID", "estCustomerID", "projectCustomerID"})
        EXPECT_EQ(items(window->popup(popup)).mid(1), byDatabase) << popup;
}

}  // namespace
}  // namespace customers_testing

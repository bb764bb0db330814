#include "CustomersFixture.h"
#include "app/DefaultRows.h"
#include "app/IntializeDatabase.h"
#include "db/Schema.h"
#include "mainwindow/tables/TabPanelTable.h"
#include <QTest>

namespace customers_testing {

void CustomersTest::createCompany() {
    const app::FormText text = [](const QString&) { return QStringLiteral("1001"); };
    ASSERT_TRUE(app::createCompanyDatabase(db::schemaStatements(),
                                           app::defaultRows(text, QDateTime::currentDateTime(), QDate::currentDate())));
    shown().clear();
}

mainwindow::MainWindow* CustomersTest::openMainWindow() {
    mainwindow::MainWindow* window = mainwindow::MainWindow::instance();
    window->tabPanel(mainwindow::kTabPanelName)->setValue(mainwindow::CustomersPage);
    platform::showInFront(window);
    shown().clear();
    return window;
}

void CustomersTest::type(platform::ControlWindow* window, const char* field, const QString& text) {
    platform::EditField* edit = window->edit(field);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void CustomersTest::click(platform::ControlWindow* window, const char* button) {
    QTest::mouseClick(window->button(button), Qt::LeftButton);
}

void CustomersTest::doubleClickRow(platform::Listbox* list, int row) {
    const QRect rect = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

QStringList CustomersTest::column(const platform::Listbox* list, int column) {
    QStringList cells;
    for (int row = 0; row < list->listCount(); ++row) cells << list->cell(row, column);
    return cells;
}

QStringList CustomersTest::items(const platform::PopupMenu* popup) {
    QStringList texts;
    for (int index = 0; index < popup->listCount(); ++index) texts << popup->list(index);
    return texts;
}

db::RecordSet CustomersTest::query(const QString& sql, const QVariantList& parameters) {
    db::Connection connection;
    if (!connection.connect()) throw std::runtime_error("no database");
    return connection.select(sql, parameters);
}

void CustomersTest::execute(const QString& sql) {
    db::Connection connection;
    ASSERT_TRUE(connection.connect());
    ASSERT_TRUE(connection.execute(sql)) << connection.errorMessage().toStdString();
}

void CustomersTest::saveCustomer(platform::ControlWindow* window, const QString& company, const QString& city) {
    type(window, "txtCustomerCompany", company);
    type(window, "txtCustomerBillCity", city);
    click(window, "customerSave");
}

QStringList& CustomersTest::shown() { return testing_support::recorder().shown; }

}  // namespace customers_testing

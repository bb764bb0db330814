#include "CatalogFixture.h"
#include "app/DefaultRows.h"
#include "app/IntializeDatabase.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "mainwindow/tables/TabPanelTable.h"
#include <QTest>

namespace catalog_tests {

void CatalogFixture::SetUp() {
    const app::FormText form = [](const QString& name) {
        const bool startingNumber = name.startsWith("txtInvoice") || name.startsWith("txtEstimate") ||
                                    name.startsWith("txtProject") || name == "txtPO";
        return startingNumber ? QStringLiteral("1001") : QString();
    };
    ASSERT_TRUE(app::createCompanyDatabase(db::schemaStatements(),
                                           app::defaultRows(form, QDateTime::currentDateTime(), QDate::currentDate())));
    window = mainwindow::MainWindow::instance();
    shown().clear();
}

void CatalogFixture::type(const char* field, const QString& text) {
    QWidget* control = window->control(field);
    ASSERT_NE(control, nullptr) << field;
    if (auto* area = qobject_cast<platform::MultiLineField*>(control))
        area->clear();
    else
        window->edit(field)->clear();
    QTest::keyClicks(control, text);
}

void CatalogFixture::click(const char* button) { click(window, button); }

void CatalogFixture::click(platform::ControlWindow* in, const char* button) {
    QTest::mouseClick(in->button(button), Qt::LeftButton);
}

void CatalogFixture::doubleClickRow(platform::ControlWindow* in, const char* list, int row) {
    platform::Listbox* box = in->list(list);
    const QRect rect = box->visualItemRect(box->topLevelItem(row));
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, rect.center());
}

void CatalogFixture::showPage(int page) { window->tabPanel(mainwindow::kTabPanelName)->setValue(page); }

void CatalogFixture::addItem(const QString& code, const QString& cost, const QString& price, const QString& stock,
                             const QString& name) {
    showPage(mainwindow::InventoryPage);
    type("txtItemID", code);
    type("txtItemName", name);
    type("txtUnitCost", cost);
    type("txtUnitPrice", price);
    type("txtInStock", stock);
    click("itemAdd");
}

void CatalogFixture::addService(const QString& code, const QString& cost, const QString& price, const QString& name) {
    showPage(mainwindow::ServicesPage);
    type("txtServiceID", code);
    type("txtServiceName", name);
    type("txtServiceCost", cost);
    type("txtServicePrice", price);
    click("serviceAdd");
}

QStringList CatalogFixture::listRow(platform::ControlWindow* in, const char* list, int row) const {
    const platform::Listbox* box = in->list(list);
    QStringList cells;
    for (int col = 0; col < box->columnCount(); ++col) cells << box->cell(row, col);
    return cells;
}

QStringList CatalogFixture::column(platform::ControlWindow* in, const char* list, int col) const {
    const platform::Listbox* box = in->list(list);
    QStringList cells;
    for (int row = 0; row < box->listCount(); ++row) cells << box->cell(row, col);
    return cells;
}

QVariantList query(const QString& sql, const QVariantList& parameters) {
    db::Connection connection;
    EXPECT_TRUE(connection.connect());
    QVariantList values;
    for (db::RecordSet rows = connection.select(sql, parameters); !rows.eof(); rows.moveNext())
        values << rows.idxField(1).raw();
    return values;
}

QVariant scalar(const QString& sql, const QVariantList& parameters) {
    const QVariantList values = query(sql, parameters);
    return values.isEmpty() ? QVariant() : values.front();
}

void execute(const QString& sql, const QVariantList& parameters) {
    db::Connection connection;
    ASSERT_TRUE(connection.connect());
    ASSERT_TRUE(connection.execute(sql, parameters)) << connection.errorMessage().toStdString();
}

void CatalogFixture::insertInvoiceLine(const QString& code, double quantity, const QString& status) {
    const long long invoice = scalar("select MAX(invoiceNumber) + 1 from tblInvoices").toLongLong();
    execute("insert into tblInvoices (invoiceNumber, status, active) values (?, ?, 'Yes')", {invoice, status});
    execute("insert into tblInvoiceItems (lineID, invoiceNumber, itemID, quantity, status) "
            "values ((select coalesce(MAX(lineID), 0) + 1 from tblInvoiceItems), ?, ?, ?, ?)",
            {invoice, code, quantity, status});
}

}  // namespace catalog_tests

/*
 * Builds a company database for a test and gives tests short calls that insert rows and work a
 * report window. Inserts go through execute(), which opens its own connection per statement, and
 * rows with a running key get it from nextKey(). The window helpers act through the pop-ups,
 * buttons and fields, and read back the list's cells. SetUp has to run first, since the inserts
 * need its tables.
 */
#include "ReportsFixture.h"
#include "ShownReport.h"
#include "app/DefaultRows.h"
#include "app/IntializeDatabase.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "Waits.h"
#include <QTest>

namespace reports_tests {

// A failed ASSERT returns from this function only: the test is marked as failed, but the caller
// goes on with its next statement.
void execute(const QString& sql, const QVariantList& parameters) {
    db::Connection connection;
    ASSERT_TRUE(connection.connect());
    ASSERT_TRUE(connection.execute(sql, parameters)) << connection.errorMessage().toStdString();
}

namespace {

QString stored(const QString& date) { return date.isEmpty() ? QString() : date + " 00:00:00"; }

// EXPECT is used because ASSERT needs a void function. The key is read on one connection and used
// by a later insert on another, so it stays free only while nothing else adds rows: with a highest
// key of 7, the insert gets 8.
long long nextKey(const QString& table, const QString& column) {
    db::Connection connection;
    EXPECT_TRUE(connection.connect());
    return connection.highestKey(table, column) + 1;
}

}  // namespace

void ReportsFixture::SetUp() {
    const app::FormText form = [](const QString& name) {
        if (name == "startBalance") return QStringLiteral("2500.50");
        if (name == "startDescription") return QStringLiteral("Opening");
        // Number fields start at 1001; a name that matches nothing gets a null string. txtPO has
        // to match in full, while the other three match by prefix.
        const bool startingNumber = name.startsWith("txtInvoice") || name.startsWith("txtEstimate") ||
                                    name.startsWith("txtProject") || name == "txtPO";
        return startingNumber ? QStringLiteral("1001") : QString();
    };
    ASSERT_TRUE(app::createCompanyDatabase(db::schemaStatements(),
                                           app::defaultRows(form, QDateTime::currentDateTime(), QDate(2024, 1, 2))));
    // Comes last, so messages recorded earlier, while the database was made included, are not
    // counted against the test.
    shown().clear();
}

// The phone ends in the id padded to two digits, so customer 7 gets 555-0107. An empty city is
// passed as an invalid QVariant, not as an empty string.
void ReportsFixture::addCustomer(int id, const QString& company, const QString& city, const QString& active,
                                 const QString& state) {
    execute("insert into tblCustomers (customerID, companyName, billAddressLine1, billAddressCity, "
            "billAddressStateProvince, customerPhone, active) values (?, ?, ?, ?, ?, ?, ?)",
            {id, company, company + " Street", city.isEmpty() ? QVariant() : QVariant(city), state,
             QStringLiteral("555-01%1").arg(id, 2, 10, QLatin1Char('0')), active});
}

// The customer id is not checked here, so a test can store an invoice whose customer is missing,
// as with 99.
void ReportsFixture::addInvoice(int number, const QString& date, int customer, const QString& status) {
    execute("insert into tblInvoices (invoiceNumber, invoiceDate, customerID, status, active) "
            "values (?, ?, ?, ?, 'Yes')",
            {number, stored(date), customer, status});
}

// Discount is an amount of money off the whole line and tax is a fraction, 0.06 for 6%. The line's
// status is separate from the invoice's: it stays Open under a paid or void invoice unless the
// caller passes another.
void ReportsFixture::addInvoiceLine(int invoice, double quantity, double price, double discount, double tax,
                                    const QString& itemID, const QString& description, const QString& status) {
    execute("insert into tblInvoiceItems (lineID, invoiceNumber, itemID, description, comments, price, quantity, "
            "discount, primaryTax, status) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {nextKey("tblInvoiceItems", "lineID"), invoice, itemID, description, description + " note", price, quantity,
             discount, tax, status});
}

void ReportsFixture::addPayment(int invoice, double amount) {
    execute("insert into tblPayments (paymentID, invoiceNumber, paymentAmount) values (?, ?, ?)",
            {nextKey("tblPayments", "paymentID"), invoice, amount});
}

void ReportsFixture::addEstimate(int number, const QString& date, int customer, const QString& status) {
    execute("insert into tblEstimates (estimateNumber, estimateDate, customerID, status, active) "
            "values (?, ?, ?, ?, 'Yes')",
            {number, stored(date), customer, status});
}

void ReportsFixture::addEstimateLine(int estimate, double quantity, double price, double discount, double tax) {
    execute("insert into tblEstimateItems (lineID, estimateNumber, price, quantity, discount, primaryTax) "
            "values (?, ?, ?, ?, ?, ?)",
            {nextKey("tblEstimateItems", "lineID"), estimate, price, quantity, discount, tax});
}

void ReportsFixture::addItem(const QString& code, const QString& name, double cost, double price,
                             const QString& active) {
    execute("insert into tblInventoryItems (itemID, itemName, itemDescription, unit, unitCost, unitPrice, active) "
            "values (?, ?, ?, 'each', ?, ?, ?)",
            {code, name, name + " described", cost, price, active});
}

// Lines added here share purchase order number -1001, and no order row is added to go with it.
void ReportsFixture::addFilledPurchaseLine(const QString& code, double quantity) {
    execute("insert into tblPurchaseOrderItems (lineID, poNumber, itemID, quantity, status) values (?, -1001, ?, ?, "
            "'Filled')",
            {nextKey("tblPurchaseOrderItems", "lineID"), code, quantity});
}

void ReportsFixture::addLedgerProduct(int id, const QString& name, const QString& active) {
    execute("insert into tblLedgerProducts (productID, productName, active) values (?, ?, ?)", {id, name, active});
}

void ReportsFixture::addTransaction(const QString& type, double amount, int product, const QString& description,
                                    const QString& check) {
    execute("insert into tblLedgerTransaction (transactionID, Type, Amount, productID, Date, Description, "
            "checkNumber, Additional) values (?, ?, ?, ?, '2024-03-05 00:00:00', ?, ?, 'extra')",
            {nextKey("tblLedgerTransaction", "transactionID"), type, amount, product, description, check});
}

reports::ReportWindow* ReportsFixture::open(void (*show)(), const char* name) {
    return testing_support::shownReport(show, name);
}

QList<QStringList> ReportsFixture::rows(const reports::ReportWindow* window) {
    const platform::Listbox* list = window->reportList();
    QList<QStringList> cells;
    for (int row = 0; row < list->listCount(); ++row) {
        QStringList line;
        for (int col = 0; col < list->columnCount(); ++col) line << list->cell(row, col);
        cells << line;
    }
    return cells;
}

QStringList ReportsFixture::column(const reports::ReportWindow* window, int col) {
    QStringList cells;
    for (const QStringList& row : rows(window)) cells << row.value(col);
    return cells;
}

// A missing entry fails the test but returns only from here, leaving the old choice in place while
// the caller goes on.
void ReportsFixture::choose(reports::ReportWindow* window, const char* popup, const QString& entry) {
    platform::PopupMenu* menu = window->popup(popup);
    const int index = menu->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    menu->setListIndex(index);
}

QStringList ReportsFixture::entries(const reports::ReportWindow* window, const char* popup) {
    const platform::PopupMenu* menu = window->popup(popup);
    QStringList texts;
    for (int index = 0; index < menu->listCount(); ++index) texts << menu->list(index);
    return texts;
}

void ReportsFixture::click(reports::ReportWindow* window, const char* button) {
    QTest::mouseClick(window->button(button), Qt::LeftButton);
}

// Typed keys add to what a field holds, so it is cleared first; an empty text leaves it blank.
void ReportsFixture::type(reports::ReportWindow* window, const char* field, const QString& text) {
    window->edit(field)->clear();
    QTest::keyClicks(window->edit(field), text);
}

}  // namespace reports_tests

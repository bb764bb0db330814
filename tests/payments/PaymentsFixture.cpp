/*
 * Drives the real main and payments windows through their controls, while storePayments and
 * storedStatus go straight to the database to prepare or check what the windows did. SetUp leaves
 * the main window on the Invoice page, where saveInvoice fills in an invoice and the arrows bring
 * a stored one back. The payments window is looked up anew at each use, so openPayments must come
 * before the helpers that act on it.
 */
#include "PaymentsFixture.h"
#include "app/TabPanel.h"
#include "mainwindow/ApplicationWiring.h"
#include "payments/ConfirmPaymentDelete.h"
#include <QCoreApplication>
#include <QToolButton>

namespace payments_testing {

void PaymentsTest::SetUp() {
    mainwindow::wireApplication();
    testing_support::createCompany();
    // A tax of 0 keeps an invoice's total equal to price times quantity, which the expected
    // balances rely on.
    execute("insert into tblCustomers(customerID, companyName, active, primaryTax, customerTerms)"
            " values (2, 'Acme', 'Yes', 0, 'Net 30')");
    window = mainwindow::MainWindow::instance();
    platform::showInFront(window);
    window->tabPanel(app::kTabPanelName)->setValue(app::InvoicePage);
}

long long PaymentsTest::saveInvoice(const QString& price, const QString& quantity) {
    testing_support::choose(window->popup("customer"), "Acme");
    testing_support::type(window, "txtDescription", "Work");
    testing_support::type(window, "txtPrice", price);
    testing_support::type(window, "txtQuantity", quantity);
    testing_support::click(window, "invoiceAddItem");
    // Read before saving, because the tab no longer shows this invoice afterwards; showNewInvoice
    // has to arrow down to it.
    const long long number = window->label("txtInvoiceNumber")->text().toLongLong();
    testing_support::click(window, "invoiceSave");
    return number;
}

long long PaymentsTest::showNewInvoice(const QString& price, const QString& quantity) {
    const long long number = saveInvoice(price, quantity);
    arrowDown();
    return number;
}

void PaymentsTest::arrowDown() {
    testing_support::click(window->arrows("invoiceNavigate")->findChild<QToolButton*>("down"));
}

void PaymentsTest::arrowUp() {
    testing_support::click(window->arrows("invoiceNavigate")->findChild<QToolButton*>("up"));
}

void PaymentsTest::openPayments() { testing_support::click(window, "paymentButton"); }

void PaymentsTest::pay(const QString& amount, const char* typeButton) {
    type("txtAmount", amount);
    click(typeButton);
    click("applyPayment");
}

void PaymentsTest::loadPayment(int row) { testing_support::doubleClickRow(payments()->list("paymentList"), row); }

void PaymentsTest::deletePayment(int row) {
    testing_support::clickRow(payments()->list("paymentList"), row);
    click("PushButton1");
    testing_support::click(payments::confirmPaymentDelete::ifOpen(), "deleteYes");
    settle();
}

// Edit fields and labels are read alike: a control that is not an edit field is taken to be a
// label.
QString PaymentsTest::text(const char* control) const {
    if (auto* field = qobject_cast<platform::EditField*>(payments()->control(control))) return field->text();
    return payments()->label(control)->text();
}

void PaymentsTest::storePayments(long long invoice, const QStringList& amounts) {
    // The key is worked out anew for each row, and IFNULL makes it 1 in an empty table. No limit
    // is checked here, so callers choose amounts that fit.
    for (const QString& amount : amounts)
        execute("insert into tblPayments(paymentID, invoiceNumber, paymentDate, paymentAmount, paymentType)"
                " values ((select IFNULL(MAX(paymentID), 0) + 1 from tblPayments), ?, '2024-03-01 00:00:00', ?, 'Cash')",
                {invoice, amount.toDouble()});
}

QStringList PaymentsTest::storedStatus(long long invoice) {
    // The header's status comes first, so value(0) is the invoice's own and the lines follow in
    // order.
    QStringList words{scalar("select status from tblInvoices where invoiceNumber = ?", {invoice}).toString()};
    for (const QVariant& word : query("select status from tblInvoiceItems where invoiceNumber = ? order by lineID", {invoice}))
        words << word.toString();
    return words;
}

// deleteLater() waits for an event loop, which a test does not return to between steps, so the
// pending deletions are delivered here for all objects.
void PaymentsTest::settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace payments_testing

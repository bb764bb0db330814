#pragma once
// A company made by the first-run code with one customer who pays no tax, its main window open
// on the Invoice page, invoices saved there, and what a person does in the payments window.
#include "Company.h"
#include "Gestures.h"
#include "TestEnvironment.h"
#include "mainwindow/MainWindow.h"
#include "payments/PaymentsWindow.h"
#include <QStringList>
#include <gtest/gtest.h>

namespace payments_testing {

using testing_support::execute;
using testing_support::query;
using testing_support::scalar;

class PaymentsTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Saves an invoice for "Acme" with one line of `quantity` at `price` on the Invoice tab;
    // returns its number.
    long long saveInvoice(const QString& price, const QString& quantity = QStringLiteral("1"));
    // Saves an invoice and brings it back on the Invoice tab.
    long long showNewInvoice(const QString& price, const QString& quantity = QStringLiteral("1"));
    // The Invoice tab's arrows: one invoice down, one up; its "New".
    void arrowDown();
    void arrowUp();
    void newInvoice() { testing_support::click(window, "PushButton8"); }
    // "Payment" on the Invoice tab.
    void openPayments();

    // Types the amount, chooses the type and presses "Apply Payment".
    void pay(const QString& amount, const char* typeButton = "cashButton");
    // Double-clicks row `row` of the payment list.
    void loadPayment(int row);
    // Selects row `row`, presses "Delete Payment" and answers "Yes".
    void deletePayment(int row);

    platform::ControlWindow* payments() const { return payments::paymentsWindow::ifOpen(); }
    void type(const char* field, const QString& text) { testing_support::type(payments(), field, text); }
    void click(const char* control) { testing_support::click(payments(), control); }
    QString text(const char* control) const;
    QStringList listed(int column) const { return testing_support::column(payments()->list("paymentList"), column); }
    bool visible(const char* control) const { return payments()->control(control)->isVisibleTo(payments()); }
    bool enabled(const char* control) const { return payments()->control(control)->isEnabled(); }
    bool tabEnabled(const char* control) const { return window->control(control)->isEnabled(); }
    QString tabStatus() const { return window->popup("popStatus")->text(); }
    // Payments of `invoice` written straight into the database, keyed MAX + 1.
    static void storePayments(long long invoice, const QStringList& amounts);
    // The status of the invoice's header and of each of its lines.
    static QStringList storedStatus(long long invoice);
    static int paymentCount() { return scalar("select COUNT(*) from tblPayments").toInt(); }

    static QStringList& shown() { return testing_support::recorder().shown; }
    // Lets windows closed by the last action really go.
    static void settle();

    mainwindow::MainWindow* window = nullptr;
};

}  // namespace payments_testing

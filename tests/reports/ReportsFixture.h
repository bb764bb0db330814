#pragma once
// A company made by the first-run code (invoice, estimate and purchase-order numbers from
// 1001, an opening balance of 2,500.50), rows written straight into its database, and the
// ways a person opens a report, reads its list and total, chooses in its pop-ups and prints.
#include "TestEnvironment.h"
#include "reports/ReportWindow.h"
#include <QStringList>
#include <QVariantList>
#include <gtest/gtest.h>

namespace reports_tests {

void execute(const QString& sql, const QVariantList& parameters = {});

class ReportsFixture : public ::testing::Test {
protected:
    void SetUp() override;

    // Rows of the fixture's own: dates are "YYYY-MM-DD", stored at midnight.
    static void addCustomer(int id, const QString& company, const QString& city = QString(),
                            const QString& active = "Yes", const QString& state = QString());
    static void addInvoice(int number, const QString& date, int customer, const QString& status = "Open");
    static void addInvoiceLine(int invoice, double quantity, double price, double discount = 0, double tax = 0,
                               const QString& itemID = QString(), const QString& description = QString(),
                               const QString& status = "Open");
    static void addPayment(int invoice, double amount);
    static void addEstimate(int number, const QString& date, int customer, const QString& status = "Open");
    static void addEstimateLine(int estimate, double quantity, double price, double discount = 0, double tax = 0);
    static void addItem(const QString& code, const QString& name, double cost = 0, double price = 0,
                        const QString& active = "Yes");
    static void addFilledPurchaseLine(const QString& code, double quantity);
    static void addLedgerProduct(int id, const QString& name, const QString& active = "Yes");
    static void addTransaction(const QString& type, double amount, int product, const QString& description = QString(),
                               const QString& check = QString());

    // Calls the entry point and returns the window it brought to the front, once its first rows show.
    static reports::ReportWindow* open(void (*show)(), const char* name);
    static QList<QStringList> rows(const reports::ReportWindow* window);
    static QStringList column(const reports::ReportWindow* window, int column);
    static void choose(reports::ReportWindow* window, const char* popup, const QString& entry);
    static QStringList entries(const reports::ReportWindow* window, const char* popup);
    static void click(reports::ReportWindow* window, const char* button);
    static void type(reports::ReportWindow* window, const char* field, const QString& text);

    static QStringList& shown() { return testing_support::recorder().shown; }
};

}  // namespace reports_tests

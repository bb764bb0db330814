#pragma once
// A company made by the first-run code with two customers, an item and a service, its main
// window open on the Estimate page, and what a person does there.
#include "Company.h"
#include "Gestures.h"
#include "TestEnvironment.h"
#include "mainwindow/MainWindow.h"
#include <QStringList>
#include <gtest/gtest.h>

namespace estimates_testing {

using testing_support::execute;
using testing_support::query;
using testing_support::scalar;

inline constexpr const char* kCustomerForSave = "Please select a customer for this estimate.";
inline constexpr const char* kFinishFirst = "Please finish creating this Estimate before saving.";

class EstimateTest : public ::testing::Test {
protected:
    // Customers Beta (2: 0.07, "Net 30") and Alpha (5: 0.06, "Net 10"); item WIDGET ("Widget",
    // "Blue widget", price 12.5) and service REPAIR ("Repair", "On site", 40).
    void SetUp() override;

    void showPage(int page);
    int frontPage() const;
    void type(const char* field, const QString& text) { testing_support::type(window, field, text); }
    void click(const char* control) { testing_support::click(window, control); }
    void chooseCustomer(const QString& company);
    void chooseStatus(const QString& status);
    // Types the entry fields (a null text leaves a field alone) and presses "Add Item".
    void addLine(const QString& description, const QString& price, const QString& quantity,
                 const QString& discount = {});
    // A saved estimate for `company` with one line per {description, price, quantity}.
    void saveEstimate(const QString& company, const QList<QStringList>& lines);
    void arrowUp();
    void arrowDown();
    void doubleClickRow(int row) { testing_support::doubleClickRow(window->list("estimateList"), row); }
    void clickRow(int row) { testing_support::clickRow(window->list("estimateList"), row); }

    QString text(const char* control) const;
    QStringList row(int index) const { return testing_support::listRow(window->list("estimateList"), index); }
    int rowCount() const { return window->list("estimateList")->listCount(); }
    // Discount, Sub Total, Tax and Total as shown.
    QStringList totals() const;
    bool enabled(const char* control) const { return window->control(control)->isEnabled(); }
    bool visible(const char* control) const { return window->control(control)->isVisible(); }

    static QStringList& shown() { return testing_support::recorder().shown; }
    static bool unsaved();
    // Lets windows closed by the last action really go.
    static void settle();

    mainwindow::MainWindow* window = nullptr;
};

// Every stored row of both estimate tables, as text.
QVariantList estimateRows();

}  // namespace estimates_testing

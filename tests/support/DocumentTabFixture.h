#pragma once
// A company made by the first-run code with two customers, an item and a service, its main
// window open on a document page (Invoice, Estimate), and what a person does there. The names
// of both pages' controls are here; each document's fixture puts the item and the service in
// place.
#include "Company.h"
#include "Gestures.h"
#include "TestEnvironment.h"
#include "app/AppState.h"
#include "mainwindow/MainWindow.h"
#include <QStringList>
#include <array>
#include <gtest/gtest.h>

namespace testing_support {

struct DocumentPageNames {
    int page;
    app::Document document;
    const char* lineTable;  // where its lines are stored
    const char* list;
    const char* arrows;
    const char* customer;
    const char* status;
    const char* description;
    const char* price;
    const char* quantity;
    const char* discount;
    const char* taxRate;
    const char* addButton;
    const char* editButton;
    const char* saveButton;
    const char* saveChangesButton;
    std::array<const char*, 4> totals;  // Discount, Sub Total, Tax, Total
};

extern const DocumentPageNames kInvoicePage;
extern const DocumentPageNames kEstimatePage;

class DocumentTabTest : public ::testing::Test {
protected:
    explicit DocumentTabTest(const DocumentPageNames& names) : names_(names) {}

    // A company made by the first-run code with customers Beta (2: 0.07, "Net 30") and Alpha
    // (5: 0.06, "Net 10"); the main window not open yet.
    static void createCompanyWithCustomers();
    void openMainWindow();
    // The document page in front, with no message recorded yet.
    void showDocumentPage();

    void showPage(int page);
    void type(const char* field, const QString& text) { testing_support::type(window, field, text); }
    void click(const char* control) { testing_support::click(window, control); }
    void chooseCustomer(const QString& company);
    void chooseStatus(const QString& status);
    // Types the entry fields (a null text leaves a field alone) and presses "Add Item".
    void addLine(const QString& description, const QString& price, const QString& quantity,
                 const QString& discount = {});
    // A saved document for `company` with one line per {description, price, quantity}.
    void saveDocument(const QString& company, const QList<QStringList>& lines);
    // A saved document for Alpha of `lines` (2 or more) lines of one of `price` less `discount` at
    // `rate`, the first typed and saved, the others copied beside it in the line table.
    void saveDocumentOfLines(int lines, const QString& price, const QString& discount, const QString& rate);
    void arrowUp();
    void arrowDown();
    void doubleClickRow(int row) { testing_support::doubleClickRow(window->list(names_.list), row); }
    void clickRow(int row) { testing_support::clickRow(window->list(names_.list), row); }

    QString text(const char* control) const;
    QStringList row(int index) const { return testing_support::listRow(window->list(names_.list), index); }
    int rowCount() const { return window->list(names_.list)->listCount(); }
    // Discount, Sub Total, Tax and Total as shown.
    QStringList totals() const;
    bool enabled(const char* control) const { return window->control(control)->isEnabled(); }
    bool visible(const char* control) const { return window->control(control)->isVisible(); }

    static QStringList& shown() { return testing_support::recorder().shown; }
    bool unsaved() const;
    // Lets windows closed by the last action really go.
    static void settle();

    mainwindow::MainWindow* window = nullptr;

private:
    const DocumentPageNames& names_;
};

}  // namespace testing_support

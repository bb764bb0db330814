#pragma once
// A company made by the first-run code, its main window open, and the ways a person fills
// in the catalogue forms, presses buttons and double-clicks list rows.
#include "TestEnvironment.h"
#include "mainwindow/MainWindow.h"
#include <QCoreApplication>
#include <QStringList>
#include <QVariantList>
#include <gtest/gtest.h>

namespace catalog_tests {

// One value per row of the first column of `sql`.
QVariantList query(const QString& sql, const QVariantList& parameters = {});
QVariant scalar(const QString& sql, const QVariantList& parameters = {});
void execute(const QString& sql, const QVariantList& parameters = {});

class CatalogFixture : public ::testing::Test {
protected:
    void SetUp() override;

    // Replaces the text of an edit field (or a description field) by typing.
    void type(const char* field, const QString& text);
    void click(const char* button);
    void click(platform::ControlWindow* window, const char* button);
    void doubleClickRow(platform::ControlWindow* window, const char* list, int row);
    void doubleClickRow(const char* list, int row) { doubleClickRow(window, list, row); }
    void showPage(int page);

    // Fills the Inventory form and presses "Add Item".
    void addItem(const QString& code, const QString& cost, const QString& price, const QString& stock,
                 const QString& name = "Widget");
    void addService(const QString& code, const QString& cost, const QString& price, const QString& name = "Repair");

    QStringList listRow(platform::ControlWindow* window, const char* list, int row) const;
    QStringList column(platform::ControlWindow* window, const char* list, int column) const;
    QStringList column(const char* list, int col) const { return column(window, list, col); }

    // An invoice with one line of `quantity` units of `code`, both in `status`.
    static void insertInvoiceLine(const QString& code, double quantity, const QString& status);
    // Lets windows closed by the last action really go.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QStringList& shown() { return testing_support::recorder().shown; }

    mainwindow::MainWindow* window = nullptr;
};

}  // namespace catalog_tests

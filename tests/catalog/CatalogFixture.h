#pragma once
// A company made by the first-run code, its main window open, and the ways a person fills
// in the catalogue forms, presses buttons and double-clicks list rows.
#include "Company.h"
#include "Gestures.h"
#include "TestEnvironment.h"
#include "mainwindow/MainWindow.h"
#include <QCoreApplication>
#include <QStringList>
#include <gtest/gtest.h>

namespace catalog_tests {

using testing_support::execute;
using testing_support::query;
using testing_support::scalar;

class CatalogFixture : public ::testing::Test {
protected:
    void SetUp() override;

    // On the main window.
    void type(const char* field, const QString& text) { testing_support::type(window, field, text); }
    void click(const char* button) { testing_support::click(window, button); }
    void doubleClickRow(const char* list, int row) { testing_support::doubleClickRow(window->list(list), row); }
    QStringList column(const char* list, int col) const { return testing_support::column(window->list(list), col); }

    // On another window.
    static void click(platform::ControlWindow* in, const char* button) { testing_support::click(in, button); }
    static void doubleClickRow(platform::ControlWindow* in, const char* list, int row) {
        testing_support::doubleClickRow(in->list(list), row);
    }
    static QStringList listRow(platform::ControlWindow* in, const char* list, int row) {
        return testing_support::listRow(in->list(list), row);
    }
    static QStringList column(platform::ControlWindow* in, const char* list, int col) {
        return testing_support::column(in->list(list), col);
    }

    void showPage(int page);

    // Fills the Inventory form and presses "Add Item".
    void addItem(const QString& code, const QString& cost, const QString& price, const QString& stock,
                 const QString& name = "Widget");
    void addService(const QString& code, const QString& cost, const QString& price, const QString& name = "Repair");

    // An invoice with one line of `quantity` units of `code`, both in `status`.
    static void insertInvoiceLine(const QString& code, double quantity, const QString& status);
    // A filled purchase-order line of `quantity` units of `code`, without its header.
    static void insertFilledPurchaseLine(const QString& code, double quantity);
    // Lets windows closed by the last action really go.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QStringList& shown() { return testing_support::recorder().shown; }

    mainwindow::MainWindow* window = nullptr;
};

}  // namespace catalog_tests

#pragma once
// A company database made by the real first-run code, the real main window with the
// Customers page in front, and the gestures a person makes on it.
#include "TestEnvironment.h"
#include "db/Database.h"
#include "mainwindow/MainWindow.h"
#include "platform/controls/ControlWindow.h"
#include <QStringList>
#include <gtest/gtest.h>

namespace customers_testing {

inline constexpr const char* kAdded = "The customer has been successfully added/edited.";
inline constexpr const char* kUpdated = "The customer has been successfully added/updated.";
inline constexpr const char* kCompanyNameMissing = "You must input a Company Name before saving.";

class CustomersTest : public ::testing::Test {
protected:
    // First-run creation with every starting number 1001; its own message is forgotten.
    static void createCompany();
    // The main window with the Customers page in front; messages of its opening forgotten.
    static mainwindow::MainWindow* openMainWindow();

    static void type(platform::ControlWindow* window, const char* field, const QString& text);
    static void click(platform::ControlWindow* window, const char* button);
    static void doubleClickRow(platform::Listbox* list, int row);

    static QStringList column(const platform::Listbox* list, int column);
    static QStringList items(const platform::PopupMenu* popup);

    // Runs SQL on the database file with a connection of its own.
    static db::RecordSet query(const QString& sql, const QVariantList& parameters = {});
    static void execute(const QString& sql);

    // Types a customer's company name and city and presses Save.
    static void saveCustomer(platform::ControlWindow* window, const QString& company, const QString& city = {});

    static QStringList& shown();
};

}  // namespace customers_testing

#pragma once
// A company made by the first-run code with its main window open, and what a person does
// around the preference, backup and restore windows: clicks, typing, folder choices.
#include "Company.h"
#include "Gestures.h"
#include "HeldReadings.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "mainwindow/MainWindow.h"
#include <QByteArray>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// Texts print as texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace preferences_tests {

using testing_support::click;
using testing_support::execute;
using testing_support::fileBytes;
using testing_support::query;
using testing_support::scalar;
using testing_support::type;

// The files a backup copies, by their names in the data folder.
inline const QString kDatabase = "CobaltquillDatabase.rsd";
inline const QString kLogo = "logo.tif";

// The undoing of a breakage that leaves nothing to undo.
inline void nothingToMend() {}

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override;

    static QStringList& shown() { return testing_support::recorder().shown; }
    // The folder the next folder chooser answers with.
    static void answerChooser(const QString& folder) { testing_support::recorder().chooserAnswers << folder; }
    // Lets windows closed by the last action really go.
    static void settle();

    // A new, empty folder for backups.
    static QString newFolder(const QString& name);
    // The names in `folder`, sorted.
    static QStringList entries(const QString& folder);
    // The same without the write-ahead log and its index beside the database, which the program
    // keeps while it has the books open.
    static QStringList storedEntries(const QString& folder);
    // What the database file at `path` holds, as the sqlite3 shell dumps it, whatever its mode.
    static QString books(const QString& path);
    // Saves a customer through the Customers page of the open main window; its message forgotten.
    static void addCustomer(const QString& company);
    static QStringList customerList();

    static mainwindow::MainWindow* mainWindow();
    // Until no reading apart has run for a while, the events taken meanwhile: the main window's
    // lists read and shown.
    static void waitForTheListsRead();
    // Run by the events a copy's window takes, once the copy stands held at its end (HeldReadings):
    // `whileHeld`, then a call posted to the main window, waited for; then the progress window,
    // waited for, and its Cancel clicked. Lets the copy go; true when the posted call ran.
    static bool cancelOnceHeld(testing_support::HeldReadings& held, const std::function<void()>& whileHeld = {});
};

}  // namespace preferences_tests

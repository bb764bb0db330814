#pragma once
// A company database made by the real first-run code, the real main window with the
// Customers page in front, and the gestures a person makes on it.
#include "Company.h"
#include "Gestures.h"
#include "TestEnvironment.h"
#include "mainwindow/MainWindow.h"
#include <QObject>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace customers_testing {

inline constexpr const char* kAdded = "The customer has been successfully added/edited.";
inline constexpr const char* kUpdated = "The customer has been successfully added/updated.";
inline constexpr const char* kCompanyNameMissing = "You must input a Company Name before saving.";

using testing_support::click;
using testing_support::column;
using testing_support::createCompany;
using testing_support::doubleClickRow;
using testing_support::execute;
using testing_support::items;
using testing_support::type;

// Does `meanwhile` once, when the text of the window a save waits in has been painted `paints`
// times: the save takes no event while it waits, so a paint is the moment it can be seen waiting.
class WhenWaitingPainted : public QObject {
public:
    explicit WhenWaitingPainted(std::function<void()> meanwhile, int paints = 1);
    ~WhenWaitingPainted() override;
    bool came() const { return came_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> meanwhile_;
    int paints_;
    bool came_ = false;
};

class CustomersTest : public ::testing::Test {
protected:
    // The main window with the Customers page in front; messages of its opening forgotten.
    static mainwindow::MainWindow* openMainWindow();

    // Runs SQL on the database file with a connection of its own.
    static db::RecordSet query(const QString& sql, const QVariantList& parameters = {}) {
        return testing_support::records(sql, parameters);
    }

    // Types a customer's company name and city and presses Save.
    static void saveCustomer(platform::ControlWindow* window, const QString& company, const QString& city = {});
    // Runs `save`, doing `meanwhile` once, as the save waits for busy books with its window shown
    // and painted; whether it came to that.
    static bool whileSaveWaits(const std::function<void()>& save, const std::function<void()>& meanwhile);
    // The same for saveCustomer.
    static bool saveCustomerWaiting(platform::ControlWindow* window, const QString& company,
                                    const std::function<void()>& meanwhile);
    // The window a save waits for busy books in, once made.
    static QWidget* waitingForBooks();

    static QStringList& shown();
};

}  // namespace customers_testing

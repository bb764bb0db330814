// Every handler a control table names is registered on its window, and every handler a
// window registers is named by one of its tables: a misspelt name on either side shows here.
#include "TestEnvironment.h"
#include "app/InitialPrefs.h"
#include "app/LicenseBox.h"
#include "catalog/DeactivateWindows.h"
#include "catalog/ReactivateWindows.h"
#include "customers/CustomerImport.h"
#include "mainwindow/MainWindow.h"
#include <QSet>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A QSet iterates in no fixed order, so both sides are sorted before they are joined and compared
// as text.
QStringList sorted(const QSet<QString>& names) {
    QStringList list(names.begin(), names.end());
    list.sort();
    return list;
}

struct WindowCase {
    const char* name;
    // Called inside the test body, so building the list of cases creates no window.
    std::function<platform::ControlWindow*()> open;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class Handlers : public ::testing::TestWithParam<WindowCase> {};

TEST_P(Handlers, AreThoseTheTablesName) {
    platform::ControlWindow* window = GetParam().open();
    ASSERT_NE(window, nullptr);
    QSet<QString> named;
    // Gathers the handlers from the events of every control. The set folds a handler shared by
    // several controls into one name, and bindings that carry no handler are skipped.
    for (const QString& control : window->controlNames())
        for (const platform::EventBinding& binding : window->rowOf(control)->events)
            if (binding.handler) named << QString::fromUtf8(binding.handler);
    const QStringList registered = window->handlerNames();
    // Two empty lists would compare equal, so a window whose tables named nothing could otherwise
    // pass without checking anything.
    ASSERT_FALSE(named.isEmpty());
    // One comparison covers both directions: tables naming a and b against a window registering a
    // and c gives "a b" against "a c", and the failure prints both lists in full. Passing the
    // registered names through a set drops repeats there too.
    EXPECT_EQ(sorted(named).join(' ').toStdString(),
              sorted(QSet<QString>(registered.begin(), registered.end())).join(' ').toStdString());
}

// Each name becomes the suffix of its test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Windows, Handlers,
    ::testing::Values(WindowCase{"MainWindow", [] { return mainwindow::MainWindow::instance(); }},
                      WindowCase{"licenseBox", [] { return app::licenseBox::instance(); }},
                      WindowCase{"initialPrefs", [] { return app::initialPrefs::instance(); }},
                      WindowCase{"customerImport", [] { return customers::customerImport::instance(); }},
                      WindowCase{"confirmInventoryDeactivate",
                                 [] { return catalog::confirmInventoryDeactivate::instance(); }},
                      WindowCase{"confirmServiceDeactivate", [] { return catalog::confirmServiceDeactivate::instance(); }},
                      WindowCase{"confirmReactivateInventory",
                                 [] { return catalog::confirmReactivateInventory::instance(); }},
                      WindowCase{"confirmReactivateService",
                                 [] { return catalog::confirmReactivateService::instance(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

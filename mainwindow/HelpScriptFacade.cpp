/*
 * Lets scripts in help pages bring a tab to the front or open a window by its caption. Both calls
 * answer whether the name was known: tab names are looked up in a list, window names in a table of
 * application commands. The commands run through the application state, so they must have been
 * registered before a script asks for one.
 */
#include "HelpScriptFacade.h"
#include "MainWindow.h"
#include "app/AppState.h"
#include "app/TabPanel.h"
#include <QStringList>

namespace mainwindow {

namespace {

class MainWindowScriptFacade : public help::ScriptFacade {
public:
    bool selectTab(const QString& tabName) override {
        // The position in this list is the page number given to the tab panel, so the order must
        // match the pages: "Customers" gives 3. Matching is case-sensitive.
        static const QStringList captions = {"Estimate",  "Invoice",  "Projects", "Customers",
                                             "Inventory", "Services", "Reports"};
        const int page = captions.indexOf(tabName);
        if (page < 0) return false;
        MainWindow* window = MainWindow::instance();
        // Set after instance(), because a newly opened window may first apply the user's preferred
        // tab, which this choice then replaces.
        window->tabPanel(app::kTabPanelName)->setValue(page);
        platform::showInFront(window);
        return true;
    }

    // Windows are named by the menu items that open them.
    bool openWindow(const QString& windowName) override {
        // The report chooser is a page of the main window, not a window of its own.
        if (windowName == "Report Chooser") return selectTab("Reports");
        using app::Command;
        static const std::pair<const char*, Command> windows[] = {
            {"Preferences", Command::ShowPreferences},
            {"About Cobaltquill", Command::ShowAboutBox},
            {"Go To Invoice", Command::ShowGoToInvoice},
            {"Reactivate Inventory", Command::ShowReactivateInventory},
            {"Reactivate Service", Command::ShowReactivateService},
            {"Backup Data", Command::ShowBackupWindow},
            {"Restore Data", Command::ShowRestoreWindow},
            {"Register", Command::ShowReportRegister},
            {"Customer List", Command::ShowReportCustomerList},
            {"Customer By Location", Command::ShowReportCustomerByLocation},
            {"Customer Statement", Command::ShowReportStatement},
            {"Estimate List", Command::ShowReportEstimateList},
            {"Invoiced Estimates", Command::ShowReportInvoicedEstimates},
            {"Open Invoices", Command::ShowReportOpenInvoices},
            {"Paid Invoices", Command::ShowReportPaidInvoices},
            {"Void Invoices", Command::ShowReportVoidInvoices},
            {"In Stock", Command::ShowReportInStock},
            {"Inventory Movement", Command::ShowReportInventoryMovement},
        };
        for (const auto& [name, command] : windows) {
            if (windowName != QLatin1String(name)) continue;
            // True means that the name was found; it tells nothing about what the command then
            // did.
            app::state().run(command);
            return true;
        }
        return false;
    }
};

}  // namespace

help::ScriptFacade& helpScriptFacade() {
    // One facade serves every caller. It holds no window, so it stays usable after the main window
    // is closed and opened again.
    static MainWindowScriptFacade facade;
    return facade;
}

}  // namespace mainwindow

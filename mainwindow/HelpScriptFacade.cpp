#include "HelpScriptFacade.h"
#include "MainWindow.h"
#include "tables/TabPanelTable.h"
#include <QStringList>

namespace mainwindow {

namespace {

class MainWindowScriptFacade : public help::ScriptFacade {
public:
    bool selectTab(const QString& tabName) override {
        static const QStringList captions = {"Estimate",  "Invoice",  "Projects", "Customers",
                                             "Inventory", "Services", "Reports"};
        const int page = captions.indexOf(tabName);
        if (page < 0) return false;
        MainWindow* window = MainWindow::instance();
        window->tabPanel(kTabPanelName)->setValue(page);
        platform::showInFront(window);
        return true;
    }

    // Windows are named by the menu items that open them.
    bool openWindow(const QString& windowName) override {
        if (windowName == "Report Chooser") return selectTab("Reports");
        static const std::pair<const char*, std::function<void()> WindowOpeners::*> windows[] = {
            {"Preferences", &WindowOpeners::prefWindow},
            {"About Cobaltquill", &WindowOpeners::aboutBox},
            {"Go To Invoice", &WindowOpeners::goToInvoice},
            {"Reactivate Inventory", &WindowOpeners::confirmReactivateInventory},
            {"Reactivate Service", &WindowOpeners::confirmReactivateService},
            {"Backup Data", &WindowOpeners::backupWindow},
            {"Restore Data", &WindowOpeners::restoreWindow},
            {"Register", &WindowOpeners::reportRegister},
            {"Customer List", &WindowOpeners::reportCustomerList},
            {"Customer By Location", &WindowOpeners::reportCustomerByLocation},
            {"Customer Statement", &WindowOpeners::reportStatement},
            {"Estimate List", &WindowOpeners::reportEstimateList},
            {"Invoiced Estimates", &WindowOpeners::reportInvoicedEstimates},
            {"Open Invoices", &WindowOpeners::reportOpenInvoices},
            {"Paid Invoices", &WindowOpeners::reportPaidInvoices},
            {"Void Invoices", &WindowOpeners::reportVoidInvoices},
            {"In Stock", &WindowOpeners::reportInStock},
            {"Inventory Movement", &WindowOpeners::reportInventoryMovement},
        };
        for (const auto& [name, opener] : windows) {
            if (windowName != QLatin1String(name)) continue;
            (MainWindow::instance()->windowOpeners().*opener)();
            return true;
        }
        return false;
    }
};

}  // namespace

help::ScriptFacade& helpScriptFacade() {
    static MainWindowScriptFacade facade;
    return facade;
}

}  // namespace mainwindow

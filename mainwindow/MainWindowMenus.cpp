// The menu commands the main window answers while it is in front.
#include "EditCommands.h"
#include "HelpScriptFacade.h"
#include "MainWindow.h"
#include "help/RunRuvEvaz.h"
#include "platform/menus/MenuRouter.h"
#include "tables/TabPanelTable.h"
#include <QCoreApplication>
#include <QDir>

namespace mainwindow {

void MainWindow::addMenuHandlers() {
    platform::MenuRouter& menu = platform::MenuRouter::instance();
    const auto opens = [this](std::function<void()> WindowOpeners::*opener) {
        return [this, opener] {
            (openers_.*opener)();
            return false;
        };
    };
    const auto enablesItself = [&menu](const QString& item) {
        return [&menu, item] {
            menu.setEnabled(item, true);
            return false;
        };
    };
    const auto edits = [this, &menu](const QString& item, EditCommand command) {
        return [this, &menu, item, command] {
            menu.setEnabled(item, true);
            applyEditCommand(focusWidget(), command);
            return false;
        };
    };

    const std::pair<const char*, platform::MenuHandler> handlers[] = {
        {"closeWindow", [this] { close(); return false; }},
        {"menuPreferences", opens(&WindowOpeners::prefWindow)},
        {"aboutCobaltquill", opens(&WindowOpeners::aboutBox)},
        {"menuChooseReports", [this] { tabPanel(kTabPanelName)->setValue(ReportsPage); return false; }},
        {"menuRegister", opens(&WindowOpeners::reportRegister)},
        {"menuEstimateList", opens(&WindowOpeners::reportEstimateList)},
        {"menuInvoicedEstimates", opens(&WindowOpeners::reportInvoicedEstimates)},
        {"menuInvoiceRegister", opens(&WindowOpeners::reportRegister)},
        {"menuEstimateReports", enablesItself("menuEstimateReports")},
        {"menuInvoiceReports", enablesItself("menuInvoiceReports")},
        {"menuOpenInvoices", opens(&WindowOpeners::reportOpenInvoices)},
        {"menuPaidInvoices", opens(&WindowOpeners::reportPaidInvoices)},
        {"menuVoidInvoices", opens(&WindowOpeners::reportVoidInvoices)},
        {"menuInventoryReports", enablesItself("menuInventoryReports")},
        {"menuInStock", opens(&WindowOpeners::reportInStock)},
        {"menuInventoryMovement", opens(&WindowOpeners::reportInventoryMovement)},
        {"EditUndo", edits("EditUndo", EditCommand::Undo)},
        {"EditCut", edits("EditCut", EditCommand::Cut)},
        {"EditCopy", edits("EditCopy", EditCommand::Copy)},
        {"EditPaste", edits("EditPaste", EditCommand::Paste)},
        {"EditClear", edits("EditClear", EditCommand::Clear)},
        // No item of the bar carries the next six names, nor menuReactivateCustomer.
        {"menuCheck", opens(&WindowOpeners::reportCheck)},
        {"menuCash", opens(&WindowOpeners::reportCash)},
        {"menuDebit", opens(&WindowOpeners::reportDebit)},
        {"menuDeposit", opens(&WindowOpeners::reportDeposit)},
        {"menuByProduct", opens(&WindowOpeners::reportByProduct)},
        {"menuExpenditures", opens(&WindowOpeners::reportExpenditures)},
        {"menuGoTo", opens(&WindowOpeners::goToInvoice)},
        {"menuSelectHelp", [this] { selectHelp(); return false; }},
        {"menuCustomerList", opens(&WindowOpeners::reportCustomerList)},
        {"menuCustomerByLocation", opens(&WindowOpeners::reportCustomerByLocation)},
        {"menuCustomerReports", enablesItself("menuCustomerReports")},
        {"menuReactivateService", opens(&WindowOpeners::confirmReactivateService)},
        {"menuReactivateInventory", opens(&WindowOpeners::confirmReactivateInventory)},
        {"menuReactivateCustomer", [] { return false; }},
        {"menuBackupData", opens(&WindowOpeners::backupWindow)},
        {"menuRestoreData", opens(&WindowOpeners::restoreWindow)},
        {"menuCustomerStatement", opens(&WindowOpeners::reportStatement)},
    };
    for (const auto& [item, handler] : handlers) menu.registerHandler(this, item, handler);
    menu.setEnableHandler(this, [this] { enableMenuItems(); });
}

void MainWindow::enableMenuItems() {
    // "Cobaltquill Help" is not enabled by the menu layer itself; this is what makes it choosable.
    platform::MenuRouter& menu = platform::MenuRouter::instance();
    for (const char* item : {"menuPreferences", "aboutCobaltquill", "closeWindow", "menuSelectHelp"})
        menu.setEnabled(item, true);
}

void MainWindow::selectHelp() {
    // Beside the executable, wherever the program was started from.
    const QDir helpFolder(QCoreApplication::applicationDirPath() + "/Help");
    help::RunRuvEvaz(helpFolder.path(), "Cobaltquill User Guide", helpFolder.filePath("001-Introduction.html"),
                     &helpScriptFacade());
}

}  // namespace mainwindow

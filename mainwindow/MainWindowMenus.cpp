// The menu commands the main window answers while it is in front.
#include "EditCommands.h"
#include "HelpScriptFacade.h"
#include "MainWindow.h"
#include "UserGuideFolder.h"
#include "app/AppState.h"
#include "app/TabPanel.h"
#include "help/RunRuvEvaz.h"
#include "platform/menus/MenuRouter.h"
#include <QCoreApplication>
#include <QDir>

namespace mainwindow {

// Runs in the constructor, before the controls are built. Three small factories make the handlers
// that many items share; the table pairs item names with handlers, and the loop at the end
// registers them for this window.
void MainWindow::addMenuHandlers() {
    platform::MenuRouter& menu = platform::MenuRouter::instance();
    const auto opens = [](app::Command command) {
        // The command is captured by value because the handler outlives this call. The state is
        // asked when the item is chosen, so what runs is the work registered for that command by
        // then.
        return [command] {
            app::state().run(command);
            return false;
        };
    };
    // For items that have no work of their own: the handler just enables the item again. The name
    // is copied into the handler, while the router is held by reference.
    const auto enablesItself = [&menu](const QString& item) {
        return [&menu, item] {
            menu.setEnabled(item, true);
            return false;
        };
    };
    // Serves the five Edit items. The focused widget is read when the item is chosen, not at
    // registration: with the cursor in a single-line field, "EditCut" ends in that field's cut().
    // With no focus, or focus on something other than a text field, applyEditCommand does nothing.
    const auto edits = [this, &menu](const QString& item, EditCommand command) {
        return [this, &menu, item, command] {
            menu.setEnabled(item, true);
            applyEditCommand(focusWidget(), command);
            return false;
        };
    };

    // Item names are the keys, so they must be spelled as the menu spells them. Two names may
    // share a command: "menuRegister" and "menuInvoiceRegister" both open the register.
    // "closeWindow" goes through close() and so through closeEvent, which asks about unsaved
    // documents first.
    const std::pair<const char*, platform::MenuHandler> handlers[] = {
        {"closeWindow", [this] { close(); return false; }},
        {"menuPreferences", opens(app::Command::ShowPreferences)},
        {"aboutCobaltquill", opens(app::Command::ShowAboutBox)},
        {"menuChooseReports", [this] { tabPanel(app::kTabPanelName)->setValue(app::ReportsPage); return false; }},
        {"menuRegister", opens(app::Command::ShowReportRegister)},
        {"menuEstimateList", opens(app::Command::ShowReportEstimateList)},
        {"menuInvoicedEstimates", opens(app::Command::ShowReportInvoicedEstimates)},
        {"menuInvoiceRegister", opens(app::Command::ShowReportRegister)},
        {"menuEstimateReports", enablesItself("menuEstimateReports")},
        {"menuInvoiceReports", enablesItself("menuInvoiceReports")},
        {"menuOpenInvoices", opens(app::Command::ShowReportOpenInvoices)},
        {"menuPaidInvoices", opens(app::Command::ShowReportPaidInvoices)},
        {"menuVoidInvoices", opens(app::Command::ShowReportVoidInvoices)},
        {"menuInventoryReports", enablesItself("menuInventoryReports")},
        {"menuInStock", opens(app::Command::ShowReportInStock)},
        {"menuInventoryMovement", opens(app::Command::ShowReportInventoryMovement)},
        {"EditUndo", edits("EditUndo", EditCommand::Undo)},
        {"EditCut", edits("EditCut", EditCommand::Cut)},
        {"EditCopy", edits("EditCopy", EditCommand::Copy)},
        {"EditPaste", edits("EditPaste", EditCommand::Paste)},
        {"EditClear", edits("EditClear", EditCommand::Clear)},
        // No item of the bar carries the next six names, nor menuReactivateCustomer.
        {"menuCheck", opens(app::Command::ShowReportCheck)},
        {"menuCash", opens(app::Command::ShowReportCash)},
        {"menuDebit", opens(app::Command::ShowReportDebit)},
        {"menuDeposit", opens(app::Command::ShowReportDeposit)},
        {"menuByProduct", opens(app::Command::ShowReportByProduct)},
        {"menuExpenditures", opens(app::Command::ShowReportExpenditures)},
        {"menuGoTo", opens(app::Command::ShowGoToInvoice)},
        {"menuSelectHelp", [this] { selectHelp(); return false; }},
        {"menuCustomerList", opens(app::Command::ShowReportCustomerList)},
        {"menuCustomerByLocation", opens(app::Command::ShowReportCustomerByLocation)},
        {"menuCustomerReports", enablesItself("menuCustomerReports")},
        {"menuReactivateService", opens(app::Command::ShowReactivateService)},
        {"menuReactivateInventory", opens(app::Command::ShowReactivateInventory)},
        {"menuReactivateCustomer", [] { return false; }},
        {"menuBackupData", opens(app::Command::ShowBackupWindow)},
        {"menuRestoreData", opens(app::Command::ShowRestoreWindow)},
        {"menuCustomerStatement", opens(app::Command::ShowReportStatement)},
    };
    for (const auto& [item, handler] : handlers) menu.registerHandler(this, item, handler);
    // Like many of the handlers above, this one captures the window itself, so it may be called
    // only while the window exists.
    menu.setEnableHandler(this, [this] { enableMenuItems(); });
}

void MainWindow::enableMenuItems() {
    // "Cobaltquill Help" is not enabled by the menu layer itself; this is what makes it choosable.
    platform::MenuRouter& menu = platform::MenuRouter::instance();
    // These four are enabled without looking at the state of any page or document.
    for (const char* item : {"menuPreferences", "aboutCobaltquill", "closeWindow", "menuSelectHelp"})
        menu.setEnabled(item, true);
}

// Opens the user guide at its introduction page.
void MainWindow::selectHelp() {
    // Found from the executable's place, wherever the program was started from.
    const QDir helpFolder(userGuideFolder(QCoreApplication::applicationDirPath()));
    // The facade is passed along so that scripts in the guide's pages can select tabs and open
    // windows. Its address stays valid because it is a static object, whatever becomes of this
    // window while the guide is open.
    help::RunRuvEvaz(helpFolder.path(), "Cobaltquill User Guide", helpFolder.filePath("001-Introduction.html"),
                     &helpScriptFacade());
}

}  // namespace mainwindow

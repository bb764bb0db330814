/*
 * Hands the application state an object that reaches the main window and a table of functions, one
 * for each command listed. Code that knows only the state can then open windows, reports and print
 * layouts without including their headers. The wiring creates no window itself: the functions look
 * up the window or document tab when they run. It has to happen before anything runs a command,
 * which main ensures by calling it first.
 */
#include "ApplicationWiring.h"
#include "MainWindow.h"
#include "app/AppState.h"
#include "app/MainWindowView.h"
#include "catalog/ReactivateWindows.h"
#include "invoices/GoToInvoice.h"
#include "payments/PaymentEntry.h"
#include "preferences/PreferenceWindows.h"
#include "printing/InvoiceLayouts.h"
#include "printing/LayoutChoice.h"
#include "reports/ReportWindows.h"

namespace mainwindow {

namespace {

// Closing and leaving act only on a window that is already open, while showing and refreshing go
// through MainWindow::instance(), which opens one if there is none.
class MainWindowAccess : public app::MainWindowView {
public:
    void show() override { platform::showInFront(MainWindow::instance()); }
    void close() override {
        if (MainWindow* open = platform::SingleWindow<MainWindow>::ifOpen()) open->closeUnasked();
    }
    // With a window open, `then` waits for the questions about unsaved documents. With none there
    // is nothing to lose, so it runs at once.
    void leaveDocumentsThen(std::function<void()> then) override {
        if (MainWindow* open = platform::SingleWindow<MainWindow>::ifOpen())
            open->leaveDocumentsThen(std::move(then));
        else
            then();
    }
    void refreshAllPages() override { MainWindow::instance()->refreshAllPages(); }
};

}  // namespace

void wireApplication() {
    app::AppState& state = app::state();
    // Static because the state is given its address, which has to stay good after this function
    // returns.
    static MainWindowAccess mainWindow;
    state.setMainWindow(&mainWindow);

    using app::Command;
    // An entry is either a plain function or, where the work needs the current document, a lambda
    // that fetches the tab first.
    const std::pair<Command, std::function<void()>> commands[] = {
        {Command::ShowPreferences, preferences::showPrefWindow},
        {Command::ShowAboutBox, preferences::showAboutBox},
        {Command::ShowBackupWindow, preferences::showBackupWindow},
        {Command::ShowRestoreWindow, preferences::showRestoreWindow},
        {Command::ShowInvoiceLayouts, printing::showInvoiceLayouts},
        {Command::ShowGoToInvoice, invoices::showGoToInvoice},
        {Command::ShowReactivateInventory, catalog::showConfirmReactivateInventory},
        {Command::ShowReactivateService, catalog::showConfirmReactivateService},
        {Command::ShowReportRegister, reports::showReportRegister},
        {Command::ShowReportEstimateList, reports::showReportEstimateList},
        {Command::ShowReportInvoicedEstimates, reports::showReportInvoicedEstimates},
        {Command::ShowReportOpenInvoices, reports::showReportOpenInvoices},
        {Command::ShowReportPaidInvoices, reports::showReportPaidInvoices},
        {Command::ShowReportVoidInvoices, reports::showReportVoidInvoices},
        {Command::ShowReportSalesTax, reports::showReportSalesTax},
        {Command::ShowReportCustomerList, reports::showReportCustomerList},
        {Command::ShowReportCustomerByLocation, reports::showReportCustomerByLocation},
        {Command::ShowReportStatement, reports::showReportStatement},
        {Command::ShowReportInStock, reports::showReportInStock},
        {Command::ShowReportInventoryMovement, reports::showReportInventoryMovement},
        {Command::ShowReportCheck, reports::showReportCheck},
        {Command::ShowReportCash, reports::showReportCash},
        {Command::ShowReportDebit, reports::showReportDebit},
        {Command::ShowReportDeposit, reports::showReportDeposit},
        {Command::ShowReportByProduct, reports::showReportByProduct},
        {Command::ShowReportExpenditures, reports::showReportExpenditures},
        {Command::ShowPayments,
         [] {
             // The tab is asked for when the command runs, since none exists yet at wiring time.
             // Without an Invoice tab the command does nothing.
             if (app::InvoiceTabView* invoice = app::state().invoiceTab()) payments::fillPaymentWindow(*invoice);
         }},
        {Command::PrintInvoice,
         [] {
             if (app::InvoiceTabView* invoice = app::state().invoiceTab()) printing::determineInvoiceLayout(*invoice);
         }},
        {Command::PrintEstimate,
         [] {
             // Printing an estimate follows the same rule with the Estimate tab: no tab, no layout
             // choice.
             if (app::EstimateTabView* estimate = app::state().estimateTab())
                 printing::determineEstimateLayout(*estimate);
         }},
    };
    for (const auto& [command, work] : commands) state.setCommand(command, work);
}

}  // namespace mainwindow

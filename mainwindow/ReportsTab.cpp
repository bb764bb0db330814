/*
 * Connects the action handler names of the launch buttons to application commands. The constructor
 * registers one handler per name on the window it is given, and a later click runs the command
 * through the shared application state. The object itself keeps nothing afterwards.
 */
#include "ReportsTab.h"
#include "app/AppState.h"
#include "platform/controls/ControlWindow.h"

namespace mainwindow {

ReportsTab::ReportsTab(platform::ControlWindow& window) {
    using app::Command;
    const std::pair<const char*, Command> buttons[] = {
        {"BevelButton22_Action", Command::ShowReportEstimateList},
        {"BevelButton23_Action", Command::ShowReportSalesTax},
        {"BevelButton25_Action", Command::ShowReportPaidInvoices},
        {"BevelButton26_Action", Command::ShowReportOpenInvoices},
        {"BevelButton27_Action", Command::ShowReportRegister},
        {"BevelButton28_Action", Command::ShowReportInvoicedEstimates},
        {"BevelButton1_Action", Command::ShowReportInStock},
        {"BevelButton29_Action", Command::ShowReportInventoryMovement},
        {"BevelButton30_Action", Command::ShowReportCustomerList},
        {"BevelButton31_Action", Command::ShowReportCustomerByLocation},
        {"BevelButton32_Action", Command::ShowReportStatement},
    };
    // The command is copied into each handler, because the array it comes from ends with the
    // constructor.
    for (const auto& [handler, command] : buttons) window.on(handler, [command = command] { app::state().run(command); });
}

}  // namespace mainwindow

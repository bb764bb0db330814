#include "ReportsTab.h"
#include "platform/controls/ControlWindow.h"

namespace mainwindow {

ReportsTab::ReportsTab(platform::ControlWindow& window, WindowOpeners& openers) {
    // The openers are read when a button is pressed, so a replaced one takes effect at once.
    const std::pair<const char*, std::function<void()> WindowOpeners::*> buttons[] = {
        {"BevelButton22_Action", &WindowOpeners::reportEstimateList},
        {"BevelButton23_Action", &WindowOpeners::reportSalesTax},
        {"BevelButton25_Action", &WindowOpeners::reportPaidInvoices},
        {"BevelButton26_Action", &WindowOpeners::reportOpenInvoices},
        {"BevelButton27_Action", &WindowOpeners::reportRegister},
        {"BevelButton28_Action", &WindowOpeners::reportInvoicedEstimates},
        {"BevelButton1_Action", &WindowOpeners::reportInStock},
        {"BevelButton29_Action", &WindowOpeners::reportInventoryMovement},
        {"BevelButton30_Action", &WindowOpeners::reportCustomerList},
        {"BevelButton31_Action", &WindowOpeners::reportCustomerByLocation},
        {"BevelButton32_Action", &WindowOpeners::reportStatement},
    };
    for (const auto& [handler, opener] : buttons)
        window.on(handler, [&openers, opener] { (openers.*opener)(); });
}

}  // namespace mainwindow

#pragma once
// How the Invoice tab opens the payments of the invoice it shows.
namespace platform {
class ControlWindow;
}

namespace payments {

// Shows the payments window for the invoice on `mainWindow`'s Invoice tab.
void fillPaymentWindow(platform::ControlWindow& mainWindow);

}  // namespace payments

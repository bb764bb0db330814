#pragma once
// The Print buttons of the Invoice and Estimate tabs: each prints its document in the
// layout chosen in the preferences.
namespace platform {
class ControlWindow;
}

namespace printing {

void determineInvoiceLayout(platform::ControlWindow& mainWindow);
void determineEstimateLayout(platform::ControlWindow& mainWindow);

}  // namespace printing

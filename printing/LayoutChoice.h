#pragma once
// The Print buttons of the Invoice and Estimate tabs: each prints its document in the
// layout chosen in the preferences.
namespace app {
class InvoiceTabView;
class EstimateTabView;
}  // namespace app

namespace printing {

void determineInvoiceLayout(app::InvoiceTabView& invoiceTab);
void determineEstimateLayout(app::EstimateTabView& estimateTab);

}  // namespace printing

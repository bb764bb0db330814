#pragma once
// The Print buttons of the Invoice and Estimate tabs: each saves its tab's document when it
// has unsaved changes (with every check of the Save buttons), loads the saved document back
// and prints it, by its own number, in the layout chosen in the preferences. A document that
// was never saved is not printed.
namespace app {
class InvoiceTabView;
class EstimateTabView;
}  // namespace app

namespace printing {

extern const char* const kNoInvoiceLayout;   // "Please select an invoice layout in your preferences ..."
extern const char* const kNoEstimateLayout;  // "Please select an estimate layout in your preferences ..."
extern const char* const kSaveInvoiceFirst;
extern const char* const kSaveEstimateFirst;

void determineInvoiceLayout(app::InvoiceTabView& invoiceTab);
void determineEstimateLayout(app::EstimateTabView& estimateTab);

}  // namespace printing

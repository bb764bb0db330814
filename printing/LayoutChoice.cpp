#include "LayoutChoice.h"

namespace printing {

void determineInvoiceLayout(app::InvoiceTabView&) {}
void determineEstimateLayout(app::EstimateTabView&) {}

}  // namespace printing

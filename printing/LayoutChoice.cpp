#include "LayoutChoice.h"

namespace printing {

void determineInvoiceLayout(platform::ControlWindow&) {}
void determineEstimateLayout(platform::ControlWindow&) {}

}  // namespace printing

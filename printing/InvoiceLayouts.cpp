#include "InvoiceLayouts.h"

namespace printing {

void showInvoiceLayouts() {}

}  // namespace printing

#include "GoToInvoice.h"

namespace invoices {

void showGoToInvoice() {}

}  // namespace invoices

#include "PaymentEntry.h"

namespace payments {

void fillPaymentWindow(app::InvoiceTabView&) {}

}  // namespace payments

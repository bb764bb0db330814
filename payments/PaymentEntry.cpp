#include "PaymentEntry.h"

namespace payments {

void fillPaymentWindow(platform::ControlWindow&) {}

}  // namespace payments

#pragma once
// Fills the document tabs' paired customer pop-ups (app/CustomerPair.h) with the live customers,
// and tells every follower when the customers changed.
#include "app/ChangedRows.h"

namespace app {
struct CustomerPair;
}

namespace customers {

// Refills the pair with "Select..." and the live customers by company name. A document's
// customer that is still listed stays chosen, with the tax switch off, so that its document
// keeps its rate and terms; otherwise "Select..." is chosen, which raises the visible pop-up's
// Change as a user's choice does. On a failed connection (reported) both pop-ups stay empty.
void refreshCustomerPair(const app::CustomerPair& pair);

// Raises customersChanged for the customers `written`, the customer pop-ups that refill on it
// sharing one reading.
void announceCustomersChanged(app::ChangedRows written);

}  // namespace customers

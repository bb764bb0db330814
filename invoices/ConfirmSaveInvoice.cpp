/*
 * Builds the invoice's save-before-new window by handing its name to the shared base.
 */
#include "ConfirmSaveInvoice.h"

namespace invoices {

confirmSaveInvoice::confirmSaveInvoice() : SaveBeforeNew("confirmSaveInvoice") {}

}  // namespace invoices

/*
 * Passes the name "confirmSaveEstimate" to the shared base window and adds nothing else.
 */
#include "ConfirmSaveEstimate.h"

namespace estimates {

confirmSaveEstimate::confirmSaveEstimate() : SaveBeforeNew("confirmSaveEstimate") {}

}  // namespace estimates

#include "ReactivateWindows.h"
#include "ReactivateInventory.h"
#include "ReactivateService.h"

namespace catalog {

void showConfirmReactivateInventory() { platform::showInFront(confirmReactivateInventory::instance()); }
void showConfirmReactivateService() { platform::showInFront(confirmReactivateService::instance()); }

}  // namespace catalog

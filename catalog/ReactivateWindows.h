#pragma once
// How the Tools menu brings up the windows that list deactivated items and services.
namespace catalog {

// The open window comes to the front without refilling its list; a new one fills it first.
void showConfirmReactivateInventory();
void showConfirmReactivateService();

}  // namespace catalog

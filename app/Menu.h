#pragma once
// The application's one menu bar: five menus, 43 items, each known by its name.
#include "platform/menus/MenuRouter.h"
#include <QString>
#include <span>

namespace app {

// Every item of the bar in build order: titles, then each title's items, submenus
// followed by their own items.
std::span<const platform::MenuItemDefinition> menuItems();

// How a person finds `item` on the bar, as its messages name it: "Tools > Reactivate Service".
QString menuPath(const char* item);

// The bar's single model, built on the first call; later calls return the same one. Its Quit
// asks the main window's document tabs about their unsaved work first.
platform::MenuRouter& Menu();

}  // namespace app

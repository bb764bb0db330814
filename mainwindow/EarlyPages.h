#pragma once
// The main window's longest lists, read on threads of their own while the window is built: the
// customers of the Customers tab and of the pop-ups, the items with their stock, the services.
#include "app/CustomerChoices.h"
#include "app/EarlyReading.h"
#include "catalog/CatalogueTab.h"
#include "customers/CustomerRows.h"

namespace mainwindow {

struct EarlyPages {
    app::EarlyReading<customers::ListedCustomers> customerList{customers::listedCustomers};
    app::EarlyReading<QVector<app::CustomerChoice>> customerChoices{app::customerChoices};
    app::EarlyReading<catalog::CatalogueListing> items{
        [](db::Connection& connection) { return catalog::readListing(connection, catalog::kInventoryTab); }};
    app::EarlyReading<catalog::CatalogueListing> services{
        [](db::Connection& connection) { return catalog::readListing(connection, catalog::kServicesTab); }};
};

}  // namespace mainwindow

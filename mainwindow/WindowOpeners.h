/*
 * Gathers the functions that open windows into one object, each member preset to the real opener.
 * A default-made object therefore works at once, and replacing a member redirects that one window
 * for this object alone.
 */
#pragma once
// The windows of other subsystems that the main window's menus and Reports page bring to
// the front. Held as replaceable functions so a test can see which one a command reaches.
#include "catalog/ReactivateWindows.h"
#include "invoices/GoToInvoice.h"
#include "preferences/PreferenceWindows.h"
#include "reports/ReportWindows.h"
#include <functional>

namespace mainwindow {

// The members are plain values: copying the object copies the functions, and a later replacement
// in one copy does not reach the other. A member set to an empty function throws
// std::bad_function_call when it is called.
struct WindowOpeners {
    std::function<void()> prefWindow = preferences::showPrefWindow;
    std::function<void()> aboutBox = preferences::showAboutBox;
    std::function<void()> backupWindow = preferences::showBackupWindow;
    std::function<void()> restoreWindow = preferences::showRestoreWindow;
    std::function<void()> goToInvoice = invoices::showGoToInvoice;
    std::function<void()> confirmReactivateInventory = catalog::showConfirmReactivateInventory;
    std::function<void()> confirmReactivateService = catalog::showConfirmReactivateService;

    std::function<void()> reportRegister = reports::showReportRegister;
    std::function<void()> reportEstimateList = reports::showReportEstimateList;
    std::function<void()> reportInvoicedEstimates = reports::showReportInvoicedEstimates;
    std::function<void()> reportOpenInvoices = reports::showReportOpenInvoices;
    std::function<void()> reportPaidInvoices = reports::showReportPaidInvoices;
    // No button of the Reports page asks for this report.
    std::function<void()> reportVoidInvoices = reports::showReportVoidInvoices;
    std::function<void()> reportSalesTax = reports::showReportSalesTax;
    std::function<void()> reportCustomerList = reports::showReportCustomerList;
    std::function<void()> reportCustomerByLocation = reports::showReportCustomerByLocation;
    std::function<void()> reportStatement = reports::showReportStatement;
    std::function<void()> reportInStock = reports::showReportInStock;
    std::function<void()> reportInventoryMovement = reports::showReportInventoryMovement;
    // The reports from here to the end have no button on the Reports page either, so a change to
    // that page's table does not touch them.
    std::function<void()> reportCheck = reports::showReportCheck;
    std::function<void()> reportCash = reports::showReportCash;
    std::function<void()> reportDebit = reports::showReportDebit;
    std::function<void()> reportDeposit = reports::showReportDeposit;
    std::function<void()> reportByProduct = reports::showReportByProduct;
    std::function<void()> reportExpenditures = reports::showReportExpenditures;
};

}  // namespace mainwindow

#pragma once
// What one folder asks of another that it may not include: the windows the menus, the Reports
// page and help page scripts bring to the front, and the work the document tabs' buttons start.
// The main window folder registers each at start-up (AppState::setCommand).
namespace app {

enum class Command {
    ShowPreferences,
    ShowAboutBox,
    ShowBackupWindow,
    ShowRestoreWindow,
    // The preferences window's "Layout Options": the layout and logo chooser.
    ShowInvoiceLayouts,
    ShowGoToInvoice,
    ShowReactivateInventory,
    ShowReactivateService,

    ShowReportRegister,
    ShowReportEstimateList,
    ShowReportInvoicedEstimates,
    ShowReportOpenInvoices,
    ShowReportPaidInvoices,
    ShowReportVoidInvoices,
    ShowReportSalesTax,
    ShowReportCustomerList,
    ShowReportCustomerByLocation,
    ShowReportStatement,
    ShowReportInStock,
    ShowReportInventoryMovement,
    ShowReportCheck,
    ShowReportCash,
    ShowReportDebit,
    ShowReportDeposit,
    ShowReportByProduct,
    ShowReportExpenditures,

    // The Invoice tab's Payment button: the payments of the invoice it shows.
    ShowPayments,
    // The Print buttons: the document of the Invoice or Estimate tab, in its chosen layout.
    PrintInvoice,
    PrintEstimate,
};

}  // namespace app

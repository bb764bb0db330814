#pragma once
// The report windows, each shown in front: the open one as it is, or a new one that fills
// itself when it is created.
namespace reports {

void showReportRegister();
void showReportEstimateList();
void showReportInvoicedEstimates();
void showReportOpenInvoices();
void showReportPaidInvoices();
void showReportVoidInvoices();
void showReportSalesTax();
void showReportCustomerList();
void showReportCustomerByLocation();
void showReportStatement();
void showReportInStock();
void showReportInventoryMovement();
void showReportCheck();
void showReportCash();
void showReportDebit();
void showReportDeposit();
void showReportByProduct();
void showReportExpenditures();

}  // namespace reports

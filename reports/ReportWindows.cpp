/*
 * Every opener here has an empty body: a call bound to one of these definitions returns at once,
 * with no window created or brought forward and nothing read from the books.
 */
#include "ReportWindows.h"

namespace reports {

void showReportRegister() {}
void showReportEstimateList() {}
void showReportInvoicedEstimates() {}
void showReportOpenInvoices() {}
void showReportPaidInvoices() {}
void showReportVoidInvoices() {}
void showReportSalesTax() {}
void showReportCustomerList() {}
void showReportCustomerByLocation() {}
void showReportStatement() {}
void showReportInStock() {}
void showReportInventoryMovement() {}
void showReportCheck() {}
void showReportCash() {}
void showReportDebit() {}
void showReportDeposit() {}
void showReportByProduct() {}
void showReportExpenditures() {}

}  // namespace reports

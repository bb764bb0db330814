#include "ServiceRecords.h"
#include "app/InvoiceLineRecords.h"

namespace invoices {
namespace {

// Item and free lines deliver no service.
constexpr app::LineRecordTable kServiceRecords{"tblServiceRecords", "recordID", "serviceID", "recordDate",
                                               &app::InvoiceLine::serviceCode};

}  // namespace

void saveServiceRecord(const app::InvoiceTabView& invoice) {
    app::writeLineRecords(kServiceRecords, invoice.invoiceDate(), invoice.customerId(), invoice.lines());
}

}  // namespace invoices

#include "ServiceRecords.h"
#include "ServiceRecordRows.h"
#include "app/ConnectOrReport.h"
#include "app/DocumentTabViews.h"
#include "app/documents/DocumentEditor.h"
#include "db/Database.h"
#include "platform/Conversions.h"
#include "platform/ErrorGuard.h"
#include "platform/Messages.h"

namespace invoices {

void saveServiceRecord(const app::InvoiceTabView& invoice) {
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection || !serviceRecordTableExists(*connection)) return;

    QDateTime recordDate = QDateTime::currentDateTime();
    if (const std::optional<QDate> typed = platform::ParseDate(invoice.invoiceDate()))
        recordDate = QDateTime(*typed, QTime(0, 0));
    else
        platform::MsgBox(app::documents::kDateNotValid);

    const bool written = db::inTransaction(*connection, [&] {
        long long recordID = connection->nextKey("tblServiceRecords", "recordID");
        for (const app::InvoiceLine& line : invoice.lines()) {
            if (line.serviceCode.isEmpty()) continue;  // item and free lines deliver no service
            if (!insertServiceRecord(*connection, {recordID++, invoice.customerId(), line.serviceCode.toUpper(),
                                                   recordDate, line.quantity}))
                return false;
        }
        return true;
    });
    if (!written) platform::MsgBox(platform::kUnexpectedErrorText);
}

}  // namespace invoices

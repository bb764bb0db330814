#include "InventoryMovement.h"
#include "MovementRows.h"
#include "app/ConnectOrReport.h"
#include "platform/Conversions.h"
#include "platform/ErrorGuard.h"
#include "platform/Messages.h"

namespace catalog {

const char* const kDateNotValid = "The date you entered is not valid.";

void saveInventoryMovement(const InvoiceMovement& invoice) {
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection || !movementTableExists(*connection)) return;

    QDateTime movementDate = QDateTime::currentDateTime();
    if (const std::optional<QDate> typed = platform::ParseDate(invoice.typedDate))
        movementDate = QDateTime(*typed, QTime(0, 0));
    else
        platform::MsgBox(kDateNotValid);

    const int customerID = static_cast<int>(platform::CDbl(invoice.customerId));
    const bool written = db::inTransaction(*connection, [&] {
        long long movementID = connection->nextKey("tblInventoryMovement", "movementID");
        for (const app::InvoiceLine& line : invoice.lines) {
            if (line.itemCode.isEmpty()) continue;  // service and free lines move no stock
            if (!insertMovement(*connection, {movementID++, customerID, line.itemCode.toUpper(), movementDate,
                                              line.quantity}))
                return false;
        }
        return true;
    });
    if (!written) platform::MsgBox(platform::kUnexpectedErrorText);
}

}  // namespace catalog

#include "InventoryMovement.h"
#include "db/Database.h"
#include "platform/Conversions.h"
#include "platform/ErrorGuard.h"
#include "platform/Messages.h"
#include "platform/controls/ControlWindow.h"

namespace catalog {

namespace {

// Invoice line list columns.
constexpr int kItemCodeColumn = 1;
constexpr int kQuantityColumn = 5;

bool movementTableExists(db::Connection& connection) {
    return !connection
                .select("select name from sqlite_master where type = ? and name = ? collate nocase",
                        {QStringLiteral("table"), QStringLiteral("tblInventoryMovement")})
                .eof();
}

}  // namespace

const char* const kDateNotValid = "The date you entered is not valid.";

void saveInventoryMovement(platform::ControlWindow& mainWindow) {
    auto connection = db::connectOrReport(db::kConnectIssue);
    if (!connection || !movementTableExists(*connection)) return;

    QDateTime movementDate = QDateTime::currentDateTime();
    if (const std::optional<QDate> typed = platform::ParseDate(mainWindow.edit("txtDate")->text()))
        movementDate = QDateTime(*typed, QTime(0, 0));
    else
        platform::MsgBox(kDateNotValid);

    const int customerID = static_cast<int>(platform::CDbl(mainWindow.popup("customerID")->text()));
    const platform::Listbox* lines = mainWindow.list("invoiceList");
    const bool written = db::inTransaction(*connection, [&] {
        long long movementID = connection->nextKey("tblInventoryMovement", "movementID");
        for (int row = 0; row < lines->listCount(); ++row) {
            const QString code = lines->cell(row, kItemCodeColumn);
            if (code.isEmpty()) continue;  // service and free lines move no stock
            db::Record movement;
            movement.integerColumn("movementID", movementID++);
            movement.integerColumn("customerID", customerID);
            movement.column("itemID", code.toUpper());
            movement.dateColumn("movementDate", movementDate);
            movement.doubleColumn("quantity", platform::CDbl(lines->cell(row, kQuantityColumn)));
            if (!connection->insertRecord("tblInventoryMovement", movement)) return false;
        }
        return true;
    });
    if (!written) platform::MsgBox(platform::kUnexpectedErrorText);
}

}  // namespace catalog

/*
 * Copies the coded lines of an invoice into the table that a LineRecordTable describes, so one
 * routine serves tables with different names and code fields. The date is settled before the
 * transaction opens, and all inserts share that transaction.
 */
#include "app/InvoiceLineRecords.h"

#include "app/BooksBusy.h"
#include "app/ConnectOrReport.h"
#include "app/documents/DocumentEditor.h"
#include "platform/Messages.h"

namespace app {

void writeLineRecords(const LineRecordTable& table, const QString& typedDate, long long customerId,
                      const QVector<InvoiceLine>& lines) {
    auto connection = connectOrReport(kConnectIssue);
    if (!connection || !connection->hasTable(QString::fromUtf8(table.table))) return;

    const QDateTime date = documents::typedDateOrToday(typedDate);

    const bool written = db::inTransaction(*connection, [&] {
        // The key moves on only for lines that are written: with 8 as the next key, lines coded A,
        // blank and B give rows 8 and 9.
        long long key = connection->nextKey(table.table, table.key);
        for (const InvoiceLine& line : lines) {
            const QString& code = line.*table.code;
            if (code.isEmpty()) continue;
            db::Record row;
            row.integerColumn(table.key, key++);
            row.integerColumn("customerID", customerId);
            row.column(table.codeColumn, code.toUpper());
            row.dateColumn(table.dateColumn, date);
            row.doubleColumn("quantity", line.quantity);
            if (!connection->insertRecord(table.table, row)) return false;
        }
        return true;
    });
    if (!written) reportFailedWrite(*connection);
}

}  // namespace app

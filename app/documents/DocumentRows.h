#pragma once
// The stored rows of a document: a header in one table and its lines in another. Plain reads
// and writes over the caller's connection; writes that belong together run inside the caller's
// transaction.
#include "app/documents/DocumentLine.h"
#include <QDateTime>
#include <QStringList>
#include <optional>

namespace db {
class Connection;
}

namespace app::documents {

// The tables of one kind of document and the statements that find its rows (values bound).
struct DocumentTables {
    const char* headers;  // "tblInvoices"
    const char* lines;    // "tblInvoiceItems"
    const char* number;   // the header's key and the lines' link to it: "invoiceNumber"
    const char* date;     // "invoiceDate"
    const char* selectHeader;  // binds (active, number)
    const char* selectLines;   // binds (number); rows in lineID order
    const char* selectLine;    // binds (lineID, number)
    // Columns that only some documents have; nullptr where the document has none.
    const char* poNumber;
    const char* fromEstimate;
    const char* fromProject;  // of the header
    const char* lineStatus;   // each line carries its document's status word
    const char* lineProject;  // each line carries the project it was made from
};

struct DocumentHeader {
    long long number = 0;
    QDateTime date;
    long long customerId = 0;
    QString terms;
    QString status;
    QString poNumber;
    long long fromEstimate = 0;  // 0: made from none
    long long fromProject = 0;   // 0: made from none
};

struct StoredDocument {
    DocumentHeader header;
    QVector<DocumentLine> lines;
};

// MAX(number): the newest document, or the numbering seed row before the first one.
long long newestNumber(db::Connection& connection, const DocumentTables& tables);
// MIN(number) + 1: the first real document, one above the numbering seed row.
long long firstNumber(db::Connection& connection, const DocumentTables& tables);

// Whether document `number` has a live header.
bool isLiveDocument(db::Connection& connection, const DocumentTables& tables, long long number);
// The live document `number` with its lines; nothing when it has no live header.
std::optional<StoredDocument> storedDocument(db::Connection& connection, const DocumentTables& tables,
                                             long long number);

// A new header keyed header.number, and its lines keyed MAX(lineID) + 1 onwards in order.
bool insertDocument(db::Connection& connection, const DocumentTables& tables, const DocumentHeader& header,
                    const QVector<DocumentLine>& lines);

// Rewrites the live header header.number; a line keyed with a line of this document is
// updated, any other line is inserted with a new key. A stored fromEstimate is kept unless
// header.fromEstimate names one. False when the header is missing or a write failed.
bool updateDocument(db::Connection& connection, const DocumentTables& tables, const DocumentHeader& header,
                    const QVector<DocumentLine>& lines);

// The item codes of document `number`'s stored lines, once each.
QStringList storedItemCodes(db::Connection& connection, const DocumentTables& tables, long long number);

// Deletes line `lineId` when it belongs to document `number`; any other key deletes nothing.
bool deleteDocumentLine(db::Connection& connection, const DocumentTables& tables, long long number,
                        long long lineId);

}  // namespace app::documents

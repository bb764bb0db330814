/*
 * Reads and writes a document's header row and line rows, with table and column names taken from
 * DocumentTables so that one set of functions serves each kind of document. Reading fills the
 * structs through headerOf and lineOf; inserting and updating share the two column writers, which
 * hand each column to a callback that fills either a new record or an open row. Writes stop at the
 * first failure and return false without undoing earlier ones, so the caller's transaction has to
 * roll them back.
 */
#include "app/documents/DocumentRows.h"

#include "db/Database.h"

namespace app::documents {

namespace {

// The value of a header's `active` column that marks it live: header selects bind it and each
// header write sets it.
const QString kLive = QStringLiteral("Yes");

// Optional columns are read only where the tables name them; elsewhere the header keeps its
// defaults, an empty text or 0.
DocumentHeader headerOf(const db::RecordSet& row, const DocumentTables& tables) {
    DocumentHeader header;
    header.number = row.field(tables.number).int64Value();
    header.date = row.field(tables.date).dateValue();
    header.customerId = row.field("customerID").int64Value();
    header.terms = row.field("terms").stringValue();
    header.status = row.field("status").stringValue();
    if (tables.poNumber) header.poNumber = row.field(tables.poNumber).stringValue();
    if (tables.fromEstimate) header.fromEstimate = row.field(tables.fromEstimate).int64Value();
    if (tables.fromProject) header.fromProject = row.field(tables.fromProject).int64Value();
    return header;
}

// `seconds` has no stored column and stays 0 here.
DocumentLine lineOf(const db::RecordSet& row, const DocumentTables& tables) {
    DocumentLine line;
    line.lineId = row.field("lineID").int64Value();
    line.itemCode = row.field("itemID").stringValue();
    line.serviceCode = row.field("serviceID").stringValue();
    line.description = row.field("description").stringValue();
    line.price = row.field("price").doubleValue();
    line.quantity = row.field("quantity").doubleValue();
    line.discount = row.field("discount").doubleValue();
    line.taxRate = row.field("primaryTax").doubleValue();
    line.comments = row.field("comments").stringValue();
    if (tables.lineProject) line.projectId = row.field(tables.lineProject).int64Value();
    return line;
}

// A line stores one code: its item code, else its service code.
template <class Row> void writeCode(Row& row, const DocumentLine& line) {
    // The item code wins when a line holds both. With neither, no code column is written, so an
    // updated row keeps the code it has.
    if (!line.itemCode.isEmpty())
        row("itemID", line.itemCode);
    else if (!line.serviceCode.isEmpty())
        row("serviceID", line.serviceCode);
}

// The columns of a line that every save writes, through `row(column, value)`.
template <class Row>
void writeLineColumns(Row&& row, const DocumentTables& tables, const DocumentHeader& header, const DocumentLine& line) {
    row(tables.number, header.number);
    // The header's status is copied to each line written, so the lines of a save carry the same
    // word as their header.
    if (tables.lineStatus) row(tables.lineStatus, header.status);
    writeCode(row, line);
    row("description", line.description);
    row("price", line.price);
    row("quantity", line.quantity);
    row("discount", line.discount);
    row("primaryTax", line.taxRate);
    row("comments", line.comments);
    if (tables.lineProject) row(tables.lineProject, line.projectId);
}

// The header columns that every save writes, through `row(column, value)`.
template <class Row> void writeHeaderColumns(Row&& row, const DocumentTables& tables, const DocumentHeader& header) {
    row(tables.date, header.date);
    row("customerID", header.customerId);
    row("terms", header.terms);
    row("status", header.status);
    row("active", kLive);
    if (tables.poNumber) row(tables.poNumber, header.poNumber);
    // Written only when an estimate is named: writing 0 during an update would wipe the link
    // already stored.
    if (tables.fromEstimate && header.fromEstimate > 0) row(tables.fromEstimate, header.fromEstimate);
}

// The key is passed in rather than taken from line.lineId, since the caller decides how new keys
// are numbered. The link to the header comes from header.number.
bool insertLine(db::Connection& connection, const DocumentTables& tables, const DocumentHeader& header,
                const DocumentLine& line, long long lineId) {
    db::Record record;
    record.integerColumn("lineID", lineId);
    writeLineColumns([&record](const char* column, const QVariant& value) { record.set(column, value); }, tables,
                     header, line);
    return connection.insertRecord(tables.lines, record);
}

QVector<DocumentLine> storedLines(db::Connection& connection, const DocumentTables& tables, long long number) {
    QVector<DocumentLine> lines;
    // The rows arrive in lineID order from the statement, and that order is kept in the result.
    for (db::RecordSet rows = connection.select(tables.selectLines, {number}); !rows.eof(); rows.moveNext())
        lines.append(lineOf(rows, tables));
    return lines;
}

}  // namespace

long long newestNumber(db::Connection& connection, const DocumentTables& tables) {
    return connection.highestKey(tables.headers, tables.number);
}

long long firstNumber(db::Connection& connection, const DocumentTables& tables) {
    // If the lowest stored key is the seed row 1000, the first document is 1001.
    return connection.lowestKey(tables.headers, tables.number) + 1;
}

bool isLiveDocument(db::Connection& connection, const DocumentTables& tables, long long number) {
    return !connection.select(tables.selectHeader, {kLive, number}).eof();
}

std::optional<StoredDocument> storedDocument(db::Connection& connection, const DocumentTables& tables,
                                             long long number) {
    // The values are bound by position, the active word before the number. Without a live header
    // the lines are not read at all.
    const db::RecordSet header = connection.select(tables.selectHeader, {kLive, number});
    if (header.eof()) return std::nullopt;
    return StoredDocument{headerOf(header, tables), storedLines(connection, tables, number)};
}

bool insertDocument(db::Connection& connection, const DocumentTables& tables, const DocumentHeader& header,
                    const QVector<DocumentLine>& lines) {
    db::Record record;
    record.integerColumn(tables.number, header.number);
    writeHeaderColumns([&record](const char* column, const QVariant& value) { record.set(column, value); }, tables,
                       header);
    // The project is written only here, at insertion; updateDocument leaves the stored one as it
    // is.
    if (tables.fromProject && header.fromProject > 0) record.integerColumn(tables.fromProject, header.fromProject);
    if (!connection.insertRecord(tables.headers, record)) return false;

    // One key is fetched and then counted up: if it is 58, three lines get 58, 59 and 60 in list
    // order.
    long long lineId = connection.nextKey(tables.lines, "lineID");
    for (const DocumentLine& line : lines)
        if (!insertLine(connection, tables, header, line, lineId++)) return false;
    return true;
}

// Stored lines that are absent from `lines` are left in place; removing one is the work of
// deleteDocumentLine.
bool updateDocument(db::Connection& connection, const DocumentTables& tables, const DocumentHeader& header,
                    const QVector<DocumentLine>& lines) {
    db::RecordSet stored = connection.select(tables.selectHeader, {kLive, header.number});
    if (stored.eof()) return false;
    // The row is opened with edit() before its fields are set, and nothing is written until
    // update().
    stored.edit();
    writeHeaderColumns([&stored](const char* column, const QVariant& value) { stored.setField(column, value); },
                       tables, header);
    if (!stored.update()) return false;

    for (const DocumentLine& line : lines) {
        // A line without a key gets an empty record set and so falls through to the insert below.
        // The select also binds the document's number, so a key that belongs to another document
        // finds no row and cannot overwrite that document's line. New keys are fetched one by one
        // here, after the previous insert has been made.
        db::RecordSet row = line.lineId > 0 ? connection.select(tables.selectLine, {line.lineId, header.number})
                                            : db::RecordSet();
        if (!row.eof()) {
            row.edit();
            writeLineColumns([&row](const char* column, const QVariant& value) { row.setField(column, value); },
                             tables, header, line);
            if (!row.update()) return false;
        } else if (!insertLine(connection, tables, header, line, connection.nextKey(tables.lines, "lineID"))) {
            return false;
        }
    }
    return true;
}

QStringList storedItemCodes(db::Connection& connection, const DocumentTables& tables, long long number) {
    QStringList codes;
    // Codes come out in the order of their first line: lines with A, B, A give A, B. Service lines
    // add nothing.
    for (const DocumentLine& line : storedLines(connection, tables, number))
        if (!line.itemCode.isEmpty() && !codes.contains(line.itemCode)) codes << line.itemCode;
    return codes;
}

bool deleteDocumentLine(db::Connection& connection, const DocumentTables& tables, long long number,
                        long long lineId) {
    db::RecordSet line = connection.select(tables.selectLine, {lineId, number});
    // A line that is not found counts as success, so false means only that the deletion itself
    // failed.
    return line.eof() || line.deleteRecord();
}

}  // namespace app::documents

/*
 * Collects everything a printed document shows into one PrintedDocument. The document type picks a
 * set of statements, and the number finds the header and the lines. The header has to be read
 * before the customer, because its customerID selects that row; the company row depends on
 * neither. Small helpers turn rows into addresses and lines.
 */
#include "printing/PrintedDocumentRows.h"
#include "db/Database.h"
#include "platform/Conversions.h"

namespace printing {

namespace {

// Both statements take the document number as their single parameter, so printedDocument can run
// either set in the same way.
struct DocumentStatements {
    const char* header;  // binds (number)
    const char* lines;   // binds (number); rows in the order they were saved
    const char* dateColumn;
};

const DocumentStatements kInvoiceStatements{
    "select * from tblInvoices where invoiceNumber = ?",
    "select * from tblInvoiceItems where invoiceNumber = ? order by lineID",
    "invoiceDate",
};

const DocumentStatements kEstimateStatements{
    "select * from tblEstimates where estimateNumber = ?",
    "select * from tblEstimateItems where estimateNumber = ? order by lineID",
    "estimateDate",
};

QString text(const db::RecordSet& row, const QString& column) { return row.field(column).stringValue(); }

// The address whose columns are `prefix` + "Line1", "Line2", "City", "StateProvince", "PostalCode".
PrintedAddress addressOf(const db::RecordSet& row, const QString& name, const QString& prefix) {
    // The values follow the field order of PrintedAddress. With the prefix "billAddress" the first
    // street line comes from "billAddressLine1"; the name is passed in because its column does not
    // carry the prefix.
    return {name,
            text(row, prefix + "Line1"),
            text(row, prefix + "Line2"),
            text(row, prefix + "City"),
            text(row, prefix + "StateProvince"),
            text(row, prefix + "PostalCode")};
}

// Fields not set here, such as the service code and the comments, keep the defaults of
// DocumentLine.
app::documents::DocumentLine lineOf(const db::RecordSet& row) {
    app::documents::DocumentLine line;
    line.lineId = row.field("lineID").int64Value();
    line.description = text(row, "description");
    line.price = row.field("price").doubleValue();
    line.quantity = row.field("quantity").doubleValue();
    line.discount = row.field("discount").doubleValue();
    line.taxRate = row.field("primaryTax").doubleValue();
    return line;
}

}  // namespace

PrintedDocument printedDocument(db::Connection& connection, app::Document document, long long number) {
    // Any document other than an invoice is read from the estimate tables.
    const bool invoice = document == app::Document::Invoice;
    const DocumentStatements& statements = invoice ? kInvoiceStatements : kEstimateStatements;
    PrintedDocument printed;
    printed.document = document;
    printed.number = number;

    const db::RecordSet header = connection.select(statements.header, {number});
    const QDateTime date = header.field(statements.dateColumn).dateValue();
    // Without a valid stored date the text stays empty instead of showing a formatted invalid
    // date.
    if (date.isValid()) printed.date = platform::ShortDate(date.date());
    // Only invoices get these two texts, so an estimate leaves both empty.
    if (invoice) {
        printed.poNumber = text(header, "poNumber");
        printed.terms = text(header, "terms");
    }

    const db::RecordSet company = connection.select("select * from tblCompanyData");
    printed.company = addressOf(company, text(company, "companyName"), "address");
    printed.companyPhone = text(company, "phone");
    printed.companyEmail = text(company, "email");

    const db::RecordSet customer =
        connection.select("select * from tblCustomers where customerID = ?", {header.field("customerID").int64Value()});
    // Both addresses carry the same company name, since only their address columns differ by
    // prefix.
    const QString customerName = text(customer, "companyName");
    printed.billTo = addressOf(customer, customerName, "billAddress");
    printed.shipTo = addressOf(customer, customerName, "shipAddress");

    // The loop relies on the statement's order by lineID to keep the lines in sequence; with no
    // rows, eof holds at once and the list stays empty.
    for (db::RecordSet lines = connection.select(statements.lines, {number}); !lines.eof(); lines.moveNext())
        printed.lines.append(lineOf(lines));
    return printed;
}

}  // namespace printing

#pragma once
// What a printed invoice or estimate shows, read from the database by the document's own
// number: the company, the customer's addresses, the stored header and the stored lines.
#include "app/AppState.h"
#include "app/documents/DocumentLine.h"
#include <QString>
#include <QVector>

namespace db {
class Connection;
}

namespace printing {

struct PrintedAddress {
    QString name;
    QString line1;
    QString line2;
    QString city;
    QString stateProvince;
    QString postalCode;
};

struct PrintedDocument {
    app::Document document = app::Document::Invoice;
    long long number = 0;
    QString date;      // the short date; empty when none is stored
    QString poNumber;  // invoices only
    QString terms;     // invoices only: the terms stored with the invoice
    PrintedAddress company;
    QString companyPhone;
    QString companyEmail;
    PrintedAddress billTo;
    PrintedAddress shipTo;
    QVector<app::documents::DocumentLine> lines;  // in the order they were saved
};

// Rows that are missing read as empty texts and no lines.
PrintedDocument printedDocument(db::Connection& connection, app::Document document, long long number);

}  // namespace printing

#pragma once
// First-run creation of the data folder and the company database.
#include "app/DefaultRow.h"
#include "db/Schema.h"
#include <QVector>

namespace app {

extern const char* const kStartingDateInvalid;  // "Your starting date is invalid."
extern const char* const kSetupSucceeded;       // "You have successfully set up Cobaltquill..."

// Creates the data folder (0700) and the database file (0600), runs `statements` and inserts
// `rows` in one transaction, and shows the outcome. On a failed connection it shows the
// connection message; on a database error the database's own text, once. After any failure
// nothing that it made is left: no data folder, no file. True when everything was committed.
bool createCompanyDatabase(const QVector<db::SchemaStatement>& statements, const QVector<DefaultRow>& rows);

}  // namespace app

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
// connection message; on a database error the database's own text, once. The data folder
// appears only once its database is committed; after any failure, or a process cut short,
// nothing that it made is left in its place. True when everything was committed.
bool createCompanyDatabase(const QVector<db::SchemaStatement>& statements, const QVector<DefaultRow>& rows);

}  // namespace app

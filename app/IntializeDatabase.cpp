/*
 * Turns the filled-in business form into a company database. App::IntializeDatabase checks the
 * starting date, builds the default rows from the form's fields and passes them with the schema to
 * createCompanyDatabase, which writes them in a staged folder and publishes it only after the
 * commit. The form closes only on success, so after a failure the entries are still there for
 * another try.
 */
#include "app/IntializeDatabase.h"

#include "app/App.h"
#include "app/AppState.h"
#include "app/ConnectOrReport.h"
#include "app/DefaultRows.h"
#include "app/InitialPrefs.h"
#include "app/MainWindowView.h"
#include "app/StagedDataFolder.h"
#include "db/Database.h"
#include "db/LookupIndexes.h"
#include "platform/Conversions.h"
#include "platform/Messages.h"

namespace app {

const char* const kStartingDateInvalid = "Your starting date is invalid.";
const char* const kSetupSucceeded = "You have successfully set up Cobaltquill...";

namespace {

// Runs inside the caller's transaction and stops at the first step that fails. The tables come
// first because both the rows and the indexes need them.
bool writeEverything(db::Connection& connection, const QVector<db::SchemaStatement>& statements,
                     const QVector<DefaultRow>& rows) {
    for (const db::SchemaStatement& statement : statements)
        if (!connection.execute(statement.sql)) return false;
    for (const DefaultRow& row : rows)
        if (!connection.insertRecord(row.table, row.record)) return false;
    return db::createLookupIndexes(connection);
}

}  // namespace

bool createCompanyDatabase(const QVector<db::SchemaStatement>& statements, const QVector<DefaultRow>& rows) {
    bool succeeded = false;
    QString outcome = QString::fromUtf8(kSetupSucceeded);
    {
        StagedDataFolder folder;  // outlives the connection, which must be closed before the folder moves or goes
        db::Connection connection;
        // When the folder could not be made, the second test is skipped and no file is attempted.
        if (!folder.made() || !connection.createDatabaseFile(folder.databaseFilePath())) {
            outcome = QString::fromUtf8(kConnectIssue);
        } else if (!db::inTransaction(connection, [&] { return writeEverything(connection, statements, rows); })) {
            outcome = connection.errorMessage();
        } else {
            connection.close();
            succeeded = folder.publish();
            if (!succeeded) outcome = folder.error();
        }
    }
    // By now the inner block has ended, so the connection and the staging object are gone before
    // the message shows.
    platform::MsgBox(outcome);
    return succeeded;
}

bool App::IntializeDatabase() {
    initialPrefs* form = initialPrefs::ifOpen();
    if (!form) return false;
    // Taken once, so the default rows are all built from the same moment.
    const QDateTime creationMoment = QDateTime::currentDateTime();
    const std::optional<QDate> startDate = platform::ParseDate(form->edit(QStringLiteral("startDate"))->text());
    // Checked before createCompanyDatabase runs, so a bad date leaves nothing on disk.
    if (!startDate) {
        platform::MsgBox(QString::fromUtf8(kStartingDateInvalid));
        return false;
    }
    const FormText text = [form](const QString& name) { return form->edit(name)->text(); };
    if (!createCompanyDatabase(db::schemaStatements(), defaultRows(text, creationMoment, *startDate)))
        return false;
    if (MainWindowView* mainWindow = state().mainWindow()) {
        mainWindow->show();
        mainWindow->refreshAllPages();
    }
    initialPrefs::closeIfOpen();
    return true;
}

}  // namespace app

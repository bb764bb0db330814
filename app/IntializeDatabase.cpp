#include "app/IntializeDatabase.h"

#include "app/App.h"
#include "app/AppState.h"
#include "app/ConnectOrReport.h"
#include "app/DefaultRows.h"
#include "app/InitialPrefs.h"
#include "app/MainWindowView.h"
#include "db/Database.h"
#include "platform/Conversions.h"
#include "platform/Messages.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace app {

const char* const kStartingDateInvalid = "Your starting date is invalid.";
const char* const kSetupSucceeded = "You have successfully set up Cobaltquill...";

namespace {

// Removes what this creation made unless it is kept, so that a failed first run leaves
// nothing that the next launch would take for an installation.
class CreatedFiles {
public:
    ~CreatedFiles() {
        if (kept_) return;
        if (folderMade_) {
            QDir(db::dataFolderPath()).removeRecursively();
        } else if (fileMade_) {
            QFile::remove(db::databaseFilePath());
            QFile::remove(db::databaseFilePath() + QStringLiteral("-journal"));
        }
    }
    bool makeFolder() {
        const QString folder = db::dataFolderPath();
        QDir().mkpath(QFileInfo(folder).absolutePath());
        if (::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) == 0) folderMade_ = true;
        return QFileInfo(folder).isDir();
    }
    void makeFile(db::Connection& connection) {
        const QString file = db::databaseFilePath();
        fileMade_ = !QFileInfo::exists(file);
        connection.createDatabaseFile(file);
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    void keep() { kept_ = true; }

private:
    bool folderMade_ = false;
    bool fileMade_ = false;
    bool kept_ = false;
};

bool writeEverything(db::Connection& connection, const QVector<db::SchemaStatement>& statements,
                     const QVector<DefaultRow>& rows) {
    for (const db::SchemaStatement& statement : statements)
        if (!connection.execute(statement.sql)) return false;
    for (const DefaultRow& row : rows)
        if (!connection.insertRecord(row.table, row.record)) return false;
    return true;
}

}  // namespace

bool createCompanyDatabase(const QVector<db::SchemaStatement>& statements, const QVector<DefaultRow>& rows) {
    bool succeeded = false;
    QString outcome = QString::fromUtf8(kSetupSucceeded);
    {
        CreatedFiles created;  // outlives the connection, which must be closed before removal
        db::Connection connection;
        if (created.makeFolder()) created.makeFile(connection);
        if (!connection.connect()) {
            outcome = QString::fromUtf8(kConnectIssue);
        } else if (db::inTransaction(connection, [&] { return writeEverything(connection, statements, rows); })) {
            created.keep();
            succeeded = true;
        } else {
            outcome = connection.errorMessage();
        }
    }
    platform::MsgBox(outcome);
    return succeeded;
}

bool App::IntializeDatabase() {
    initialPrefs* form = initialPrefs::ifOpen();
    if (!form) return false;
    const QDateTime creationMoment = QDateTime::currentDateTime();
    const std::optional<QDate> startDate = platform::ParseDate(form->edit(QStringLiteral("startDate"))->text());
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

/*
 * Builds the databases and logos the trials start from and reads back what a folder holds
 * afterwards. A set is placed by copying a template, built once for each company and size, and by
 * writing a logo computed from the company name. The same computation gives the expected pair
 * without touching a disk, so a folder read back compares with it directly. Failure to build
 * throws, while failure to read comes back as an empty or negative value for the caller to judge.
 */
#include "DataSets.h"
#include "app/DefaultRows.h"
#include "app/IntializeDatabase.h"
#include "db/Database.h"
#include "db/DatabaseFileCheck.h"
#include "db/Schema.h"
#include "platform/Messages.h"
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QUrl>
#include <sqlite3.h>
#include <optional>
#include <stdexcept>

namespace kill_harness {

namespace {

// "Set A" gives 200,000 bytes, so a logo cut short equals neither set's. Its first five bytes are
// the name itself.
QByteArray logoBytes(const QString& company) {
    // Larger than one block of the copy, and different for each set.
    return company.toUtf8().repeated(40000);
}

// A company made by the first-run code in a folder of the harness's own, renamed and grown.
QString templateDatabase(const QString& company, int customers) {
    // Both live as long as the process. Each key, such as "Set A-3000", is built on its first
    // request and later only looked up.
    static QTemporaryDir templates;
    static QHash<QString, QString> made;
    const QString key = company + QLatin1Char('-') + QString::number(customers);
    if (made.contains(key)) return made.value(key);

    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", templates.filePath(key).toUtf8());
    platform::MessageRecorderScope quiet;
    const app::FormText form = [](const QString& name) {
        return name.startsWith("txtInvoice") || name.startsWith("txtEstimate") || name.startsWith("txtProject") ||
                       name == "txtPO"
                   ? QStringLiteral("1001")
                   : QString();
    };
    bool grown = app::createCompanyDatabase(db::schemaStatements(),
                                            app::defaultRows(form, QDateTime::currentDateTime(), QDate::currentDate()));
    {
        // The block ends the connection before the file's path is handed on for copying.
        db::Connection connection;
        grown = grown && connection.connect() && db::inTransaction(connection, [&] {
                    bool written = connection.execute("update tblCompanyData set companyName = ?", {company});
                    for (int id = 1; written && id <= customers; ++id)
                        written = connection.execute(
                            "insert into tblCustomers (customerID, companyName, active) values (?, ?, 'Yes')",
                            {id, company + QStringLiteral(" customer ") + QString::number(id)});
                    return written;
                });
    }
    // Asked for while the variable still names the template's folder; after the next line it would
    // no longer do so.
    const QString path = db::databaseFilePath();
    qputenv("XDG_CONFIG_HOME", configHome);
    if (!grown) throw std::runtime_error("the harness could not make its database");
    made.insert(key, path);
    return path;
}

// The first column of the first row `select` gives of the database, read alone, as the file at
// rest it is: nothing is made beside it, and a log left beside it is not read.
std::optional<QString> firstValueIn(const QString& database, const char* select) {
    if (!QFile::exists(database) || !db::isSoundDatabaseFile(database, {QStringLiteral("tblCompanyData")}))
        return std::nullopt;
    sqlite3* connection = nullptr;
    std::optional<QString> value;
    // The path is encoded because this is a URI: the space in "Cobaltquill Data" becomes %20, and
    // a "?" or "#" cannot end the path early. The slashes stay as they are.
    const QByteArray uri = "file:" + QUrl::toPercentEncoding(QFile::encodeName(database), "/") + "?immutable=1";
    if (sqlite3_open_v2(uri.constData(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection, select, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
    }
    // Closed even when opening failed, as SQLite usually hands back a handle then too.
    sqlite3_close_v2(connection);
    return value;
}

QString companyIn(const QString& database) {
    return firstValueIn(database, "select companyName from tblCompanyData").value_or(QString());
}

}  // namespace

// The folder must exist and hold no database yet: QFile::copy does not overwrite, so a second set
// in one folder throws.
void placeSet(const QString& folder, const QString& company, int customers, bool withLogo) {
    const QDir into(folder);
    if (!QFile::copy(templateDatabase(company, customers), into.filePath(kDatabase)))
        throw std::runtime_error("the harness could not place its database");
    QFile::setPermissions(into.filePath(kDatabase), QFile::ReadOwner | QFile::WriteOwner);
    if (!withLogo) return;
    QFile logo(into.filePath(kLogo));
    if (!logo.open(QIODevice::WriteOnly) || logo.write(logoBytes(company)) != logoBytes(company).size())
        throw std::runtime_error("the harness could not place its logo");
}

Pair setOf(const QString& company, bool withLogo) {
    return {company, withLogo ? std::optional<QByteArray>(logoBytes(company)) : std::nullopt};
}

Pair pairIn(const QString& folder) {
    const QDir in(folder);
    Pair pair{companyIn(in.filePath(kDatabase)), std::nullopt};
    QFile logo(in.filePath(kLogo));
    if (logo.open(QIODevice::ReadOnly)) pair.logo = logo.readAll();
    return pair;
}

// 0 means a readable database without such rows. The template's own rows, named like "Set A
// customer 1", do not match the pattern.
int savedIn(const QString& folder) {
    const std::optional<QString> count = firstValueIn(
        QDir(folder).filePath(kDatabase), "select count(*) from tblCustomers where companyName like 'saved %'");
    return count ? count->toInt() : -1;
}

// Hidden and system entries are listed too, so a dot file, a broken link or a log left beside the
// database shows up.
QStringList strayEntries(const QString& folder) {
    QStringList stray =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    stray.removeAll(kDatabase);
    stray.removeAll(kLogo);
    return stray;
}

}  // namespace kill_harness

/*
 * Creates a company's database through the application's own code and runs SQL on it. scalar()
 * takes its value from query(), which walks the rows of records(); records() and execute() each
 * open a connection for the one statement. Reading throws when it cannot connect, while the void
 * functions fail the running test.
 */
#include "Company.h"
#include "TestEnvironment.h"
#include "app/DefaultRows.h"
#include "app/IntializeDatabase.h"
#include "db/Schema.h"
#include <stdexcept>

namespace testing_support {

void createCompany() {
    const app::FormText form = [](const QString& name) {
        const bool startingNumber = name.startsWith("txtInvoice") || name.startsWith("txtEstimate") ||
                                    name.startsWith("txtProject") || name == "txtPO";
        return startingNumber ? QStringLiteral("1001") : QString();
    };
    ASSERT_TRUE(app::createCompanyDatabase(db::schemaStatements(),
                                           app::defaultRows(form, QDateTime::currentDateTime(), QDate::currentDate())));
    recorder().shown.clear();
}

db::RecordSet records(const QString& sql, const QVariantList& parameters) {
    db::Connection connection;
    // Thrown, not asserted: ASSERT_TRUE returns without a value, so it fits only void functions.
    if (!connection.connect()) throw std::runtime_error("no database");
    return connection.select(sql, parameters);
}

QVariantList query(const QString& sql, const QVariantList& parameters) {
    QVariantList values;
    // Fields count from 1 here, so 1 is the first column.
    for (db::RecordSet rows = records(sql, parameters); !rows.eof(); rows.moveNext()) values << rows.idxField(1).raw();
    return values;
}

QVariant scalar(const QString& sql, const QVariantList& parameters) {
    const QVariantList values = query(sql, parameters);
    return values.isEmpty() ? QVariant() : values.front();
}

void execute(const QString& sql, const QVariantList& parameters) {
    db::Connection connection;
    // A failed ASSERT leaves only this function: the calling test is marked failed but goes on.
    ASSERT_TRUE(connection.connect());
    ASSERT_TRUE(connection.execute(sql, parameters)) << connection.errorMessage().toStdString();
}

}  // namespace testing_support

/*
 * Reads and writes the company's settings as one table row, which both directions fetch with the
 * same query and take from its first result.
 */
#include "CompanyDataRows.h"
#include "db/Database.h"

namespace preferences {

namespace {

db::RecordSet companyRows(db::Connection& connection) {
    return connection.select(QStringLiteral("select * from tblCompanyData"));
}

}  // namespace

std::optional<CompanyData> readCompanyData(db::Connection& connection, const QStringList& textColumns) {
    const db::RecordSet row = companyRows(connection);
    // An empty table gives no value at all, which callers can tell from a row of empty texts.
    if (row.eof()) return std::nullopt;
    CompanyData data;
    for (const QString& column : textColumns) data.texts.insert(column, row.field(column).stringValue());
    data.billingRate = row.field(QStringLiteral("billingRate")).doubleValue();
    data.tabPreference = row.field(QStringLiteral("tabPreference")).integerValue();
    return data;
}

bool writeCompanyData(db::Connection& connection, const CompanyData& data) {
    db::RecordSet row = companyRows(connection);
    // Only an existing row is changed; none is inserted when the table is empty.
    if (row.eof()) return false;
    row.edit();
    // Columns absent from `texts` keep their stored values, while the two numbers below are
    // written every time.
    for (auto it = data.texts.cbegin(); it != data.texts.cend(); ++it) row.setField(it.key(), it.value());
    row.setField(QStringLiteral("billingRate"), data.billingRate);
    row.setField(QStringLiteral("tabPreference"), data.tabPreference);
    return row.update();
}

}  // namespace preferences

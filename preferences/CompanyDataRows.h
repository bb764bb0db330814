#pragma once
// The one company row, tblCompanyData, as the business-information form reads and writes it.
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace db {
class Connection;
}

namespace preferences {

struct CompanyData {
    QHash<QString, QString> texts;  // by column name; a NULL reads as ""
    double billingRate = 0;         // NULL reads 0
    int tabPreference = 0;          // NULL reads 0
};

// The first row's `textColumns`, rate and start tab; nothing when the table has no row.
std::optional<CompanyData> readCompanyData(db::Connection& connection, const QStringList& textColumns);

// Writes every text of `data`, its rate and start tab over the first row; the other columns
// keep their values. False when there is no row or the write failed.
bool writeCompanyData(db::Connection& connection, const CompanyData& data);

}  // namespace preferences

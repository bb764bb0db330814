/*
 * Reads one setting from the company row, keeping a missing row apart from a stored value.
 */
#include "app/CompanyRows.h"

#include "db/Database.h"

namespace app {

std::optional<int> tabPreference(db::Connection& connection) {
    const db::RecordSet company = connection.select("select tabPreference from tblCompanyData");
    if (company.eof()) return std::nullopt;
    return company.field("tabPreference").integerValue();
}

}  // namespace app

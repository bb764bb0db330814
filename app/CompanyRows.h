#pragma once
// Reads of the one company row, tblCompanyData.
#include <optional>

namespace db {
class Connection;
}

namespace app {

// The page the main window opens on; nothing when the company row is missing. A row
// without a preference reads 0, the Estimate page.
std::optional<int> tabPreference(db::Connection& connection);

}  // namespace app

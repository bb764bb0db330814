#pragma once
// What every connection runs with, whatever file it opens: SQL cannot reach around the
// database engine to damage the file (defensive mode), and a file that came from elsewhere,
// such as a restored backup, cannot make its triggers and views call functions with side
// effects (schema not trusted).
struct sqlite3;

namespace db {

// False when the engine refused a setting.
bool applySafeSettings(sqlite3* db);

}  // namespace db

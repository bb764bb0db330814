/*
 * Applies both settings through sqlite3_db_config, stopping at the first one the engine refuses.
 */
#include "db/SafeSettings.h"
#include <sqlite3.h>

namespace db {

bool applySafeSettings(sqlite3* db) {
    return sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) == SQLITE_OK &&
           sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr) == SQLITE_OK;
}

}  // namespace db

/*
 * Wraps `work` in begin and commit; a false result, a failed commit or an exception rolls back,
 * and the exception travels on.
 */
#include "db/Database.h"

namespace db {

bool inTransaction(Connection& connection, const std::function<bool()>& work) {
    if (!connection.begin()) return false;
    try {
        if (work() && connection.commit()) return true;
    } catch (...) {
        connection.rollback();
        throw;
    }
    connection.rollback();
    return false;
}

}  // namespace db

/*
 * Uses a connection of its own; when connecting fails, no transaction is started.
 */
#include "app/LookupIndexes.h"
#include "db/Database.h"
#include "db/LookupIndexes.h"

namespace app {

bool makeLookupIndexes() {
    db::Connection connection;
    return connection.connect() && db::inTransaction(connection, [&] { return db::createLookupIndexes(connection); });
}

}  // namespace app

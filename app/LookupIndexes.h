#pragma once
// The database's look-up indexes (db/LookupIndexes.h), made where they are missing in the data
// folder's database: at start-up and after a restore. First-run creation makes them with the tables.
namespace app {

// In one transaction. A failure is logged and otherwise left alone: every operation works
// without the indexes, only slower, and reports its own connection failures. False on failure.
bool makeLookupIndexes();

}  // namespace app

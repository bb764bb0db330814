#pragma once
// The indexes that the keyed look-ups and lists of a busy database need: document lines by
// document (with the amounts their totals read), payments by invoice, jobs by project, periods
// by job, stock rows by item code (with what the stock sums read), invoice lines by the name they
// carry, catalogue entries by code and customers by state and name. They live beside the tables,
// which stay exactly as first-run creation made them, and are made when missing: at every start,
// in first-run creation and after a restore.
#include <QStringList>

namespace db {

class Connection;

// "CREATE INDEX IF NOT EXISTS ...", one per index.
QStringList lookupIndexStatements();
// The index names, as sqlite_master lists them.
QStringList lookupIndexNames();

// Runs every statement over `connection`, inside the caller's transaction if there is one.
// False at the first that fails (the connection's error state says why).
bool createLookupIndexes(Connection& connection);

}  // namespace db

#pragma once
// How an operation that the user started takes its connection (db/ConnectionInUse.h): on failure
// the user is told, in the wording of that kind of operation, and the operation ends.
#include "db/ConnectionInUse.h"

namespace app {

extern const char* const kConnectIssue;        // "There is an issue connecting to the database. ..."
extern const char* const kConnectProblem;      // "There was a problem connecting to the database. ..."
extern const char* const kConnectWasIssue;     // "There was an issue connecting to the database. ..."
extern const char* const kConnectAddressBook;  // "There was an error attempting to connect to your Address Book ..."

// The connection, or an empty one once `failureMessage` is shown.
db::ConnectionInUse connectOrReport(const char* failureMessage = kConnectIssue);
// The connection, or an empty one: for the rows a list reads once it shows, after the refresh that
// asked for them connected and told of any failure.
db::ConnectionInUse connectQuietly();

}  // namespace app

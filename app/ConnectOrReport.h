#pragma once
// How an operation that the user started opens its connection: on failure the user is told,
// in the wording of that kind of operation, and the operation ends.
#include "db/Database.h"
#include <memory>

namespace app {

extern const char* const kConnectIssue;        // "There is an issue connecting to the database. ..."
extern const char* const kConnectProblem;      // "There was a problem connecting to the database. ..."
extern const char* const kConnectWasIssue;     // "There was an issue connecting to the database. ..."
extern const char* const kConnectAddressBook;  // "There was an error attempting to connect to your Address Book ..."

// Connects, or shows `failureMessage` and returns nullptr.
std::unique_ptr<db::Connection> connectOrReport(const char* failureMessage = kConnectIssue);
// Connects, or returns nullptr: for the rows a list reads once it shows, after the refresh that
// asked for them connected and told of any failure.
std::unique_ptr<db::Connection> connectQuietly();

}  // namespace app

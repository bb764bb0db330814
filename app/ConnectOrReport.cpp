/*
 * Opens connections in two ways, one that tells the user of a failure and one that leaves it to
 * the caller, and holds the wordings for the first.
 */
#include "app/ConnectOrReport.h"

#include "platform/Messages.h"

namespace app {

const char* const kConnectIssue =
    "There is an issue connecting to the database. Please contact Marovane for support.";
const char* const kConnectProblem =
    "There was a problem connecting to the database. Please contact Marovane for support.";
const char* const kConnectWasIssue =
    "There was an issue connecting to the database. Please contact Marovane for support.";
const char* const kConnectAddressBook =
    "There was an error attempting to connect to your Address Book data. Please contact Marovane for support.";

db::ConnectionInUse connectOrReport(const char* failureMessage) {
    db::ConnectionInUse connection = db::ConnectionInUse::open();
    // Told before the return, so a caller has only to test the connection and stop.
    if (!connection) platform::MsgBox(QString::fromUtf8(failureMessage));
    return connection;
}

db::ConnectionInUse connectQuietly() { return db::ConnectionInUse::open(); }

}  // namespace app

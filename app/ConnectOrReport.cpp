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

std::unique_ptr<db::Connection> connectOrReport(const char* failureMessage) {
    auto connection = std::make_unique<db::Connection>();
    if (connection->connect()) return connection;
    platform::MsgBox(QString::fromUtf8(failureMessage));
    return nullptr;
}

std::unique_ptr<db::Connection> connectQuietly() {
    auto connection = std::make_unique<db::Connection>();
    return connection->connect() ? std::move(connection) : nullptr;
}

}  // namespace app

#include "platform/printjob/QueueFailure.h"

namespace platform {

QString serverNotAnswering() { return QStringLiteral("The print server is not running or stopped answering."); }

QString failureReason(http_t* http, const QString& printer) {
    // A connection that failed, or a step that failed without a word from the server.
    if (httpError(http) != 0 || httpGetStatus(http) == HTTP_STATUS_ERROR) return serverNotAnswering();
    // The server's answer both to a request over its size limit and to a spool it cannot write.
    if (httpGetStatus(http) == HTTP_STATUS_REQUEST_TOO_LARGE || cupsLastError() == IPP_STATUS_ERROR_REQUEST_ENTITY)
        return QStringLiteral("The print server refused the printout as too large or has no room for it.");
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
        return QStringLiteral("The printer \"%1\" no longer exists.").arg(printer);
    if (cupsLastError() < IPP_STATUS_ERROR_BAD_REQUEST) return serverNotAnswering();
    return QString::fromUtf8(cupsLastErrorString());
}

}  // namespace platform

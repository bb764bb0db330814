#include "platform/printjob/server/QueueFailure.h"
#include "platform/printjob/server/QueueAnswer.h"

namespace platform {

namespace {

// `head`: the HTTP status of the answer; `status` and `words`: its IPP status and their words.
QString reasonFor(http_t* http, http_status_t head, ipp_status_t status, const QString& words, const QString& printer) {
    // A connection that failed, or a step that failed without a word from the server.
    if (httpError(http) != 0 || head == HTTP_STATUS_ERROR) return serverNotAnswering();
    // The server's answer both to a request over its size limit and to a spool it cannot write.
    if (head == HTTP_STATUS_REQUEST_TOO_LARGE || status == IPP_STATUS_ERROR_REQUEST_ENTITY)
        return QStringLiteral("The print server refused the printout as too large or has no room for it.");
    if (status == IPP_STATUS_ERROR_NOT_FOUND)
        return QStringLiteral("The printer \"%1\" no longer exists.").arg(printer);
    if (status < IPP_STATUS_ERROR_BAD_REQUEST) return serverNotAnswering();
    return words;
}

}  // namespace

QString serverNotAnswering() { return QStringLiteral("The print server is not running or stopped answering."); }

QString failureReason(http_t* http, const QString& printer) {
    return reasonFor(http, httpGetStatus(http), cupsLastError(), QString::fromUtf8(cupsLastErrorString()), printer);
}

QString failureReason(http_t* http, const QueueAnswer& answer, const QString& printer) {
    return reasonFor(http, answer.headStatus(), answer.status(), answer.statusText(), printer);
}

}  // namespace platform

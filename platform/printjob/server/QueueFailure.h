#pragma once
// Why a step of a hand-over to the print server failed, in words a user can act on: chosen from
// what happened on the connection and what the server answered, never the error text libcups
// leaves behind, which after a server that went silent is "Success" or a text of the C library's
// describing the connection.
#include <QString>
#include <cups/cups.h>

namespace platform {

class QueueAnswer;

// No connection could be made, or the server broke it off or went silent.
QString serverNotAnswering();

// After a failed step of libcups's on `http` to the queue of `printer`, as the user chose it.
QString failureReason(http_t* http, const QString& printer);
// After `answer` on `http` refused the request, or never came whole.
QString failureReason(http_t* http, const QueueAnswer& answer, const QString& printer);

}  // namespace platform

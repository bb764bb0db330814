/*
 * Shows a message box that says why a printout to a file failed.
 */
#include "platform/printjob/Printout.h"
#include "platform/Messages.h"
#include "platform/printjob/WriteFailure.h"

namespace platform {

void Printout::tellFailure(const QString& file, const QString& reason) const {
    MsgBox(printoutFailureText(file, reason));
}

}  // namespace platform

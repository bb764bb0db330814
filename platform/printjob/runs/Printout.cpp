/*
 * Shows the failure message shared by printouts that do not override it.
 */
#include "platform/printjob/runs/Printout.h"
#include "platform/Messages.h"
#include "platform/printjob/pdf/WriteFailure.h"

namespace platform {

void Printout::tellFailure(const QString& file, const QString& reason) const {
    MsgBox(printoutFailureText(file, reason));
}

}  // namespace platform

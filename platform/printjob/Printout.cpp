#include "platform/printjob/Printout.h"
#include "platform/Messages.h"
#include <QDir>

namespace platform {

void Printout::tellFailure(const QString& file, const QString& reason) const {
    if (!file.isEmpty())
        MsgBox(QStringLiteral("The printout could not be written to %1.").arg(QDir::toNativeSeparators(file)));
    else if (reason.isEmpty())
        MsgBox(QStringLiteral("The printout could not be printed."));
    else
        MsgBox(QStringLiteral("The printout could not be printed: %1").arg(reason));
}

}  // namespace platform

#include "platform/printjob/Printout.h"
#include "platform/Messages.h"
#include <QDir>

namespace platform {

void Printout::tellFailure(const QString& file, const QString& reason) const {
    const QString failed =
        file.isEmpty() ? QStringLiteral("The printout could not be printed")
                       : QStringLiteral("The printout could not be written to %1").arg(QDir::toNativeSeparators(file));
    MsgBox(reason.isEmpty() ? failed + QLatin1Char('.') : failed + QStringLiteral(": ") + reason);
}

}  // namespace platform

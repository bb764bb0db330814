#include "platform/printjob/WriteFailure.h"
#include <QDir>
#include <cerrno>
#include <system_error>

namespace platform {

QString writeFailureReason(int error, const QString& preparedIn) {
    const QString folder = QDir::toNativeSeparators(preparedIn);
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return folder.isEmpty() ? QStringLiteral("the disk is full.")
                                : QStringLiteral("the disk holding %1 is full.").arg(folder);
    case EFBIG: return QStringLiteral("the file would be larger than allowed.");
    // Only the copy over a file in a folder that takes no new file asks for room ahead.
    case EOPNOTSUPP:
        return QStringLiteral("its folder takes no new file, and its disk cannot set room aside to write over it "
                              "safely.");
    default: break;
    }
    // The system's own words, thread-safe, as the reason is found on the print worker.
    QString reason = QString::fromStdString(std::generic_category().message(error));
    if (!reason.isEmpty()) reason[0] = reason[0].toLower();
    return folder.isEmpty() ? reason + QLatin1Char('.') : QStringLiteral("%1 in %2.").arg(reason, folder);
}

}  // namespace platform

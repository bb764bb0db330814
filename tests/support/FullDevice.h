#pragma once
// A disk that fills up at a moment the test chooses, for any user: the files this process holds
// open under a path are given /dev/full in their place, under the same descriptors, so that every
// later write to them fails with ENOSPC as on a full disk. What was written before stays in the
// file.
#include <QDir>
#include <QFile>
#include <QString>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace testing_support {

// The number of open files whose path begins with `prefix` that were swapped.
inline int fillUpFilesUnder(const QString& prefix) {
    int swapped = 0;
    const QString descriptors = QStringLiteral("/proc/self/fd");
    for (const QString& entry : QDir(descriptors).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[PATH_MAX] = {};
        const ssize_t length =
            ::readlink(QFile::encodeName(descriptors + '/' + entry).constData(), target, sizeof target - 1);
        if (length <= 0 || !QFile::decodeName(QByteArray(target, int(length))).startsWith(prefix)) continue;
        const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        if (full < 0) return swapped;
        if (::dup3(full, entry.toInt(), O_CLOEXEC) >= 0) ++swapped;
        ::close(full);
    }
    return swapped;
}

}  // namespace testing_support

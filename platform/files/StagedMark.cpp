/*
 * Sets, compares and removes one extended attribute on an open file, its value the record's name
 * in native bytes without a closing zero.
 */
#include "platform/files/StagedMark.h"
#include "platform/files/FileSteps.h"
#include <sys/xattr.h>

namespace platform::files {

const QByteArray kStagedMarkAttribute = "user.cobaltquill.staged-record";

bool markStaged(int fd, const QString& record) {
    const QByteArray name = native(record);
    return ::fsetxattr(fd, kStagedMarkAttribute.constData(), name.constData(), size_t(name.size()), 0) == 0;
}

bool isMarkedFor(int fd, const QString& record) {
    const QByteArray expected = native(record);
    // One byte more than the name: a longer value is not this record's.
    QByteArray value(expected.size() + 1, '\0');
    const ssize_t got = ::fgetxattr(fd, kStagedMarkAttribute.constData(), value.data(), size_t(value.size()));
    // For a 5-byte name, a 6-byte value gives 6, a longer or absent one -1: neither matches.
    return got == expected.size() && value.left(got) == expected;
}

void unmarkStaged(int fd) { ::fremovexattr(fd, kStagedMarkAttribute.constData()); }

}  // namespace platform::files

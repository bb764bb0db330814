#include "platform/files/KeptAttributes.h"
#include "platform/files/FileSteps.h"
#include <QByteArray>
#include <QList>
#include <cerrno>
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform::files {

namespace {

const QByteArray kAccessList = "system.posix_acl_access";
const QByteArray kUsersOwn = "user.";

bool isCarried(const QByteArray& attribute) { return attribute == kAccessList || attribute.startsWith(kUsersOwn); }

// The size a call asked with an empty buffer reported may have grown before the second call.
template <typename Read>
bool readGrowing(QByteArray& out, Read read) {
    for (;;) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0) return false;
        out.resize(size);
        const ssize_t got = size == 0 ? 0 : read(out.data(), out.size());
        if (got >= 0) {
            out.resize(got);
            return true;
        }
        if (errno != ERANGE) return false;
    }
}

}  // namespace

bool copyAttributes(int folder, const QString& name, int to) {
    // Read through the file's own entry in /proc: the calls on a path would follow a link put
    // under the name meanwhile, and those on a descriptor need one opened to read, which the user
    // may not have the right to.
    const int file = ::openat(folder, native(name).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0) return false;
    const QByteArray path = "/proc/self/fd/" + QByteArray::number(file);
    QByteArray names;
    bool copied = readGrowing(names, [&](char* buffer, size_t size) {
        return ::listxattr(path.constData(), buffer, size);
    });
    // A disk that keeps no attributes has none to lose.
    if (!copied && (errno == ENOTSUP || errno == EOPNOTSUPP)) {
        names.clear();
        copied = true;
    }
    for (const QByteArray& attribute : names.split('\0')) {
        if (!copied) break;
        if (!isCarried(attribute)) continue;
        QByteArray value;
        copied = readGrowing(value, [&](char* buffer, size_t size) {
                     return ::getxattr(path.constData(), attribute.constData(), buffer, size);
                 }) &&
                 ::fsetxattr(to, attribute.constData(), value.constData(), size_t(value.size()), 0) == 0;
    }
    ::close(file);
    return copied;
}

}  // namespace platform::files

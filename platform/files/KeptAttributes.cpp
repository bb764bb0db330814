#include "platform/files/KeptAttributes.h"
#include "platform/files/FileSteps.h"
#include "platform/files/StagedMark.h"
#include <QByteArray>
#include <QList>
#include <cerrno>
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform::files {

namespace {

const QByteArray kAccessList = "system.posix_acl_access";

bool isCarried(const QByteArray& attribute) {
    if (attribute == kStagedMarkAttribute) return false;
    if (attribute.startsWith("user.") || attribute.startsWith("system.")) return true;
    return ::geteuid() == 0 && (attribute.startsWith("trusted.") || attribute.startsWith("security."));
}

bool keepsNone(int error) { return error == ENOTSUP || error == EOPNOTSUPP; }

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

bool valueOn(int fd, const QByteArray& attribute, QByteArray& value) {
    return readGrowing(value, [&](char* buffer, size_t size) {
        return ::fgetxattr(fd, attribute.constData(), buffer, size);
    });
}

// Given as it is, unless the new file holds it so already: a security label the system gave it.
bool give(int to, const QByteArray& attribute, const QByteArray& value) {
    QByteArray held;
    if (valueOn(to, attribute, held) && held == value) return true;
    return ::fsetxattr(to, attribute.constData(), value.constData(), size_t(value.size()), 0) == 0;
}

// The access list the new file took from its folder's default one goes: it keeps its mode alone.
bool dropAccessList(int to) {
    return ::fremovexattr(to, kAccessList.constData()) == 0 || errno == ENODATA || keepsNone(errno);
}

}  // namespace

bool carryAttributes(int folder, const QString& name, int to) {
    // Read through the file's own entry in /proc: the calls on a path would follow a link put
    // under the name meanwhile, and those on a descriptor need one opened to read, which the user
    // may not have the right to.
    const int file = ::openat(folder, native(name).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0) return false;
    const QByteArray path = "/proc/self/fd/" + QByteArray::number(file);
    QByteArray names;
    bool carried = readGrowing(names, [&](char* buffer, size_t size) {
        return ::listxattr(path.constData(), buffer, size);
    });
    // A disk that keeps no attributes has none to lose.
    if (!carried && keepsNone(errno)) {
        names.clear();
        carried = true;
    }
    QList<QByteArray> attributes = names.split('\0');
    attributes.removeAll(QByteArray());
    for (const QByteArray& attribute : attributes) {
        if (!carried) break;
        if (!isCarried(attribute)) continue;
        QByteArray value;
        carried = readGrowing(value, [&](char* buffer, size_t size) {
                      return ::getxattr(path.constData(), attribute.constData(), buffer, size);
                  }) &&
                  give(to, attribute, value);
    }
    ::close(file);
    return carried && (attributes.contains(kAccessList) || dropAccessList(to));
}

}  // namespace platform::files

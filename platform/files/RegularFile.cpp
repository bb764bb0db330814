#include "platform/files/RegularFile.h"
#include <QFile>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

RegularFile::RegularFile(const QString& path) : RegularFile(AT_FDCWD, path) {}

RegularFile::RegularFile(int folder, const QString& name, Access access) {
    // O_NONBLOCK lets a FIFO open at once, or fail with ENXIO where it has no reader; fstat then
    // tells what was opened.
    fd_ = ::openat(folder, QFile::encodeName(name).constData(),
                   (access == Access::Write ? O_WRONLY : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) {
        switch (errno) {
        case ENOENT:
        case ENOTDIR: state_ = State::Missing; break;
        // A link; a folder, a FIFO with no reader or a device with nothing behind it, to write.
        case ELOOP:
        case EISDIR:
        case ENXIO:
        case ENODEV: state_ = State::NotRegular; break;
        default: error_ = errno; break;
        }
        return;
    }
    struct stat info {};
    const bool known = ::fstat(fd_, &info) == 0;
    if (!known || !S_ISREG(info.st_mode)) {
        if (known) state_ = State::NotRegular;
        else error_ = errno;
        ::close(fd_);
        fd_ = -1;
        return;
    }
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        error_ = errno;
        ::close(fd_);
        fd_ = -1;
        return;
    }
    state_ = State::Opened;
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool RegularFile::readAll(QByteArray& out, qsizetype limit) const {
    if (fd_ < 0) return false;
    std::array<char, 1 << 16> buffer{};
    for (;;) {
        const ssize_t got = ::read(fd_, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        if (out.size() + got > limit) return false;
        out.append(buffer.data(), got);
    }
}

}  // namespace platform

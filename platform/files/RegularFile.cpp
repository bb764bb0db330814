#include "platform/files/RegularFile.h"
#include <QFile>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

RegularFile::RegularFile(const QString& path) : RegularFile(AT_FDCWD, path) {}

RegularFile::RegularFile(int folder, const QString& name) {
    // O_NONBLOCK lets a FIFO open at once, with no writer; fstat then tells what it is.
    fd_ = ::openat(folder, QFile::encodeName(name).constData(),
                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) {
        state_ = errno == ENOENT || errno == ENOTDIR ? State::Missing
                 : errno == ELOOP                    ? State::NotRegular
                                                     : State::Unreadable;
        return;
    }
    struct stat info {};
    const bool known = ::fstat(fd_, &info) == 0;
    if (!known || !S_ISREG(info.st_mode)) {
        state_ = known ? State::NotRegular : State::Unreadable;
        ::close(fd_);
        fd_ = -1;
        return;
    }
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) {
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

#pragma once
// A folder that takes no new file while this lives, for root too: its write bits are taken away
// and, for root, whom they do not bind, it is marked immutable (where the file system keeps the
// mark). The files in it stay writable.
#include <QFile>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : path_(QFile::encodeName(path)) {
        ::chmod(path_.constData(), 0555);
        holds_ = ::geteuid() != 0 || markImmutable(true);
    }
    ~ReadOnlyFolder() {
        if (::geteuid() == 0) markImmutable(false);
        ::chmod(path_.constData(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // False where a new file can still be made there: root, on a file system without the mark.
    bool holds() const { return holds_; }

private:
    bool markImmutable(bool on) const {
        const int fd = ::open(path_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool marked = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        marked = marked && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return marked;
    }

    QByteArray path_;
    bool holds_ = false;
};

}  // namespace testing_support

#pragma once
// A real, small file system of its own (tmpfs) mounted on a folder while this lives, to be filled
// up (no room for another byte, or for another file) or made read-only. Mounting takes root (CAP_SYS_ADMIN); where it
// cannot be made, holds() says so and the test is skipped.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace testing_support {

class SmallDisk {
public:
    // `bytes` of room and `files` inodes, its root folder among them.
    SmallDisk(const QString& folder, int bytes, int files) : folder_(QFile::encodeName(folder)) {
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",nr_inodes=" + QByteArray::number(files) +
                                   ",mode=0755";
        mounted_ = ::mount("tmpfs", folder_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(folder_.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool holds() const { return mounted_; }

    // Writes a file until the disk is full; true when it is.
    bool fillBytes() const {
        const int fd = ::open((folder_ + "/filler").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        const QByteArray block(4096, 'f');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }
    // Makes empty files until no other can be made; true when none can.
    bool fillFiles() const {
        for (int made = 0; made < kMostFiles; ++made) {
            const int fd = ::open((folder_ + "/empty" + QByteArray::number(made)).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0) return errno == ENOSPC;
            ::close(fd);
        }
        return false;
    }

    // Mounts it again read-only; true when it is.
    bool makeReadOnly() const {
        return ::mount(nullptr, folder_.constData(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) ==
               0;
    }

private:
    static constexpr int kMostFiles = 1000;
    QByteArray folder_;
    bool mounted_ = false;
};

}  // namespace testing_support

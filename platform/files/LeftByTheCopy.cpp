/*
 * Compares a file in blocks of 64 KiB with the two contents it may be made of. The length is
 * checked first, so an impossible one is refused without reading. Then readPart fills three
 * buffers from the same offset, and a byte found in neither content there ends the check with
 * false.
 */
#include "platform/files/LeftByTheCopy.h"
#include <QByteArray>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

constexpr qsizetype kBlock = 1 << 16;

// `length` bytes of `content` from `offset` on, fewer past its end; false where a read failed.
bool readPart(const HeldContent& content, off_t offset, qsizetype length, QByteArray& part) {
    // Past the content's end the difference is negative and the part is empty, which counts as
    // read: a content of 100 bytes has nothing at offset 65536.
    part.resize(std::clamp<qsizetype>(qsizetype(content.size - offset), 0, length));
    for (qsizetype done = 0; done < part.size();) {
        const ssize_t got =
            ::pread(content.fd, part.data() + done, size_t(part.size() - done), content.at + offset + done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        done += got;
    }
    return true;
}

bool byteOf(const QByteArray& part, qsizetype index, char c) { return index < part.size() && part[index] == c; }

}  // namespace

std::optional<bool> isAsTheCopyLeftIt(int file, const HeldContent& newContent, const HeldContent& earlier) {
    struct stat info {};
    if (::fstat(file, &info) != 0) return std::nullopt;
    const off_t length = info.st_size;
    // From 4 bytes to 10, any length from 4 to 10 passes; from 10 to 4, only 10 here, and 4 by the
    // test below.
    const bool lengthOnTheWay = length >= earlier.size && length <= std::max(earlier.size, newContent.size);
    if (length != newContent.size && !lengthOnTheWay) return false;
    const HeldContent found{file, 0, length};
    QByteArray now;
    QByteArray written;
    QByteArray before;
    for (off_t offset = 0; offset < length; offset += kBlock) {
        if (!readPart(found, offset, kBlock, now) || !readPart(newContent, offset, kBlock, written) ||
            !readPart(earlier, offset, kBlock, before))
            return std::nullopt;
        // Only a block that mixes both contents needs the slower look at each byte.
        if (now == written || now == before) continue;
        for (qsizetype index = 0; index < now.size(); ++index)
            if (!byteOf(written, index, now[index]) && !byteOf(before, index, now[index])) return false;
    }
    return true;
}

}  // namespace platform::files

/*
 * Reads which file a path names and the commit count in its header; changeCounter is fileMoment
 * with the identity left out.
 */
#include "db/ChangeCounter.h"
#include <QFile>
#include <array>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace {

// Where the header keeps the count: four bytes, the most significant first.
constexpr off_t kCounterAt = 24;

}  // namespace

std::optional<quint32> changeCounter(const QString& path) {
    const std::optional<FileMoment> moment = fileMoment(path);
    return moment ? std::optional<quint32>(moment->count) : std::nullopt;
}

std::optional<FileMoment> fileMoment(const QString& path) {
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    struct stat status {};
    std::array<unsigned char, 4> bytes{};
    // Both reads use the one open descriptor, so identity and count belong to the same file even
    // if the path is replaced meanwhile; a file too short for all four bytes gives nothing.
    const bool read = ::fstat(file, &status) == 0 && ::pread(file, bytes.data(), bytes.size(), kCounterAt) == ssize_t(bytes.size());
    ::close(file);
    if (!read) return std::nullopt;
    // Bytes 0, 0, 1, 2 make 1 * 256 + 2 = 258.
    return FileMoment{status.st_dev, status.st_ino,
                      quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 | quint32(bytes[3])};
}

}  // namespace db

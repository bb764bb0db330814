#include "db/ChangeCounter.h"
#include <QFile>
#include <array>
#include <fcntl.h>
#include <unistd.h>

namespace db {

namespace {

// Where the header keeps the count: four bytes, the most significant first.
constexpr off_t kCounterAt = 24;

}  // namespace

std::optional<quint32> changeCounter(const QString& path) {
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    std::array<unsigned char, 4> bytes{};
    const ssize_t read = ::pread(file, bytes.data(), bytes.size(), kCounterAt);
    ::close(file);
    if (read != ssize_t(bytes.size())) return std::nullopt;
    return quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 | quint32(bytes[3]);
}

}  // namespace db

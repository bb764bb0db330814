#include "platform/files/FollowedLinks.h"
#include "platform/files/FileSteps.h"
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

constexpr int kMaxLinks = 40;

bool mayFollow(const QFileInfo& link) {
    struct stat own {};
    struct stat folder {};
    if (::lstat(native(link.absoluteFilePath()).constData(), &own) != 0 ||
        ::stat(native(link.absolutePath()).constData(), &folder) != 0)
        return false;
    const bool guarded = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !guarded || own.st_uid == ::geteuid() || own.st_uid == folder.st_uid;
}

}  // namespace

std::optional<QString> followLinks(const QString& path) {
    QString followed = path;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        const QFileInfo link(followed);
        if (!link.isSymLink()) break;
        if (!mayFollow(link)) return std::nullopt;
        followed = link.symLinkTarget();
    }
    return QFileInfo(followed).absoluteFilePath();
}

}  // namespace platform::files

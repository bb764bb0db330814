#include "platform/files/FollowedLinks.h"
#include "platform/files/FileSteps.h"
#include "platform/files/TypedPath.h"
#include <QDir>
#include <QFile>
#include <QStringList>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

constexpr int kMaxLinks = 40;
const QString kRoot = QStringLiteral("/");

// Whether the link `own` in `folder` may be followed: not in a sticky folder everyone may write
// to, unless it is this user's or the folder owner's.
bool mayFollow(const struct stat& own, const QString& folder) {
    struct stat holder {};
    if (::stat(native(folder).constData(), &holder) != 0) return false;
    const bool guarded = (holder.st_mode & S_ISVTX) && (holder.st_mode & S_IWOTH);
    return !guarded || own.st_uid == ::geteuid() || own.st_uid == holder.st_uid;
}

// Where the link points, as written in it; nothing where it cannot be read.
std::optional<QString> linkText(const QString& link) {
    QByteArray text(PATH_MAX, '\0');
    const ssize_t length = ::readlink(native(link).constData(), text.data(), size_t(text.size()));
    if (length <= 0 || length >= text.size()) return std::nullopt;
    return QFile::decodeName(text.left(length));
}

QString inside(const QString& folder, const QString& name) {
    return folder == kRoot ? kRoot + name : folder + QLatin1Char('/') + name;
}

QString above(const QString& folder) {
    const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? kRoot : folder.left(slash);
}

// The walk below drops a last "/", ".", or "..", and would take the folder's name for a file's.
bool namesAFolder(const QString& path) {
    return path.endsWith(QLatin1Char('/')) || path == QLatin1String(".") || path == QLatin1String("..") ||
           path.endsWith(QLatin1String("/.")) || path.endsWith(QLatin1String("/.."));
}

}  // namespace

FollowedPath followLinks(const QString& path) {
    if (path.isEmpty()) return {};
    if (namesAFolder(path)) return {std::nullopt, FollowedPath::Refusal::FolderName, {}};
    if (holdsHidingOrReorderingCharacter(path))
        return {std::nullopt, FollowedPath::Refusal::HidingOrReorderingCharacter, path};
    const QString absolute = path.startsWith(QLatin1Char('/')) ? path : QDir::currentPath() + QLatin1Char('/') + path;
    // Walked a name at a time from the root, as the kernel walks it: `reached` is where the names
    // taken so far lead, and holds no link. A name that is missing is taken as it is.
    QStringList ahead = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString reached = kRoot;
    int followed = 0;
    while (!ahead.isEmpty()) {
        const QString name = ahead.takeFirst();
        if (name == QLatin1String(".")) continue;
        if (name == QLatin1String("..")) {
            reached = above(reached);
            continue;
        }
        const QString next = inside(reached, name);
        struct stat entry {};
        if (::lstat(native(next).constData(), &entry) != 0 || !S_ISLNK(entry.st_mode)) {
            reached = next;
            continue;
        }
        if (++followed > kMaxLinks) return {std::nullopt, FollowedPath::Refusal::TooManyLinks, next};
        if (!mayFollow(entry, reached)) return {std::nullopt, FollowedPath::Refusal::AnotherUsersLink, next};
        const std::optional<QString> target = linkText(next);
        if (!target) return {std::nullopt, FollowedPath::Refusal::UnreadableLink, next};
        if (target->startsWith(QLatin1Char('/'))) reached = kRoot;
        ahead = target->split(QLatin1Char('/'), Qt::SkipEmptyParts) + ahead;
    }
    return {reached, FollowedPath::Refusal::None, {}};
}

int openFolderWithoutLinks(const QString& path) {
    if (!path.startsWith(QLatin1Char('/'))) return -1;
    const QStringList names = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The folders on the way are only passed through, which takes no right to read them.
    int folder = ::open("/", (names.isEmpty() ? O_RDONLY : O_PATH) | O_DIRECTORY | O_CLOEXEC);
    for (qsizetype index = 0; index < names.size() && folder >= 0; ++index) {
        const int access = index + 1 == names.size() ? O_RDONLY : O_PATH;
        const int next =
            ::openat(folder, native(names[index]).constData(), access | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(folder);
        folder = next;
    }
    return folder;
}

}  // namespace platform::files

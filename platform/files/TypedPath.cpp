#include "platform/files/TypedPath.h"
#include "platform/files/FileSteps.h"
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <optional>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace platform::files {

namespace {

// The home folder of `user` ("" for this user's), without a closing "/"; nothing where the
// system knows no such user.
std::optional<QString> homeFolderOf(const QString& user) {
    QString home = QDir::homePath();
    if (!user.isEmpty()) {
        const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
        std::vector<char> buffer(suggested > 0 ? size_t(suggested) : 16384);
        passwd entry{};
        passwd* found = nullptr;
        while (::getpwnam_r(native(user).constData(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
            buffer.resize(buffer.size() * 2);
        if (!found) return std::nullopt;
        home = QFile::decodeName(found->pw_dir);
    }
    if (home.endsWith(QLatin1Char('/'))) home.chop(1);
    return home;
}

}  // namespace

bool holdsControlCharacter(const QString& name) {
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString shownName(const QString& name) {
    // The pictures of the controls below the space, and of DEL; those above it have none.
    constexpr char16_t kPictures = 0x2400;
    constexpr char16_t kDeletePicture = 0x2421;
    QString shown = name;
    for (QChar& c : shown) {
        if (c.category() != QChar::Other_Control) continue;
        if (c.unicode() < 0x20) c = QChar(char16_t(kPictures + c.unicode()));
        else c = c.unicode() == 0x7f ? QChar(kDeletePicture) : QChar(QChar::ReplacementCharacter);
    }
    return shown;
}

QString typedPath(const QString& typed) {
    if (typed.startsWith(QLatin1Char('~'))) {
        const qsizetype slash = typed.indexOf(QLatin1Char('/'));
        const QString user = typed.mid(1, slash < 0 ? -1 : slash - 1);
        if (const std::optional<QString> home = homeFolderOf(user))
            return *home + (slash < 0 ? QStringLiteral("/") : typed.mid(slash));
    }
    if (typed.isEmpty() || !QDir::isRelativePath(typed)) return typed;
    return QDir::homePath() + QLatin1Char('/') + typed;
}

}  // namespace platform::files

/*
 * Looks users up in the system's user database by number or by login. Each public function hands
 * entryField a lookup and the field wanted; entryField runs the lookup with a large enough buffer
 * and returns a copy of that field.
 */
#include "platform/files/UserNames.h"
#include "platform/files/FileSteps.h"
#include <QFile>
#include <cerrno>
#include <functional>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace platform::files {

namespace {

using Lookup = std::function<int(passwd&, std::vector<char>&, passwd*&)>;

// What `field` reads of the entry `lookup` finds; nothing where there is none.
std::optional<QString> entryField(const Lookup& lookup, char* passwd::*field) {
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 where it knows no limit; 16384 is then the first size, doubled for as long
    // as the lookup answers ERANGE.
    std::vector<char> buffer(suggested > 0 ? size_t(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    while (lookup(entry, buffer, found) == ERANGE) buffer.resize(buffer.size() * 2);
    // An unknown user and a failed lookup both leave `found` null.
    if (!found || !(found->*field)) return std::nullopt;
    return QFile::decodeName(found->*field);
}

Lookup byId(uid_t user) {
    return [user](passwd& entry, std::vector<char>& buffer, passwd*& found) {
        return ::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found);
    };
}

// An empty or relative home counts as none.
std::optional<QString> absolute(const std::optional<QString>& home) {
    return home && home->startsWith(QLatin1Char('/')) ? home : std::nullopt;
}

}  // namespace

QString userName(uid_t user) { return entryField(byId(user), &passwd::pw_name).value_or(QString::number(user)); }

std::optional<QString> homeFolderOf(uid_t user) { return absolute(entryField(byId(user), &passwd::pw_dir)); }

std::optional<QString> homeFolderOf(const QString& login) {
    // The lookup holds this by reference, so it must live until entryField returns.
    const QByteArray name = native(login);
    return absolute(entryField(
        [&name](passwd& entry, std::vector<char>& buffer, passwd*& found) {
            return ::getpwnam_r(name.constData(), &entry, buffer.data(), buffer.size(), &found);
        },
        &passwd::pw_dir));
}

}  // namespace platform::files

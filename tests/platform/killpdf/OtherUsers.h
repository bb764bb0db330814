#pragma once
// The users of the tests of other users' files: one who prints, one who owns the file, and a
// group they share. No one's on most systems; mapped in a user namespace of other users
// (NamespaceRoot.h), whose root, as the system's, may give files to them and run as them.
#include <QString>
#include <QStringList>
#include <sys/types.h>

namespace other_users {

constexpr uid_t kPrinter = 4241;
constexpr uid_t kOwner = 4242;
constexpr gid_t kSharedGroup = 4243;

// The arguments of setpriv that run `program` with `arguments` as the printer, in the shared group.
inline QStringList asThePrinter(const QString& program, const QStringList& arguments) {
    return QStringList{QStringLiteral("--reuid=%1").arg(kPrinter), QStringLiteral("--regid=%1").arg(kPrinter),
                       QStringLiteral("--groups=%1").arg(kSharedGroup), program} +
           arguments;
}

}  // namespace other_users

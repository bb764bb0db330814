#pragma once
// The users of the tests of other users' files: one who prints, one who owns the file, and a
// group they share. No one's on most systems; mapped in a user namespace of other users
// (NamespaceRoot.h), whose root, as the system's, may give files to them and run as them.
#include "ChildProcess.h"
#include "ReachableCopy.h"
#include <QDir>
#include <QString>
#include <QStringList>
#include <sys/types.h>
#include <unistd.h>

namespace other_users {

constexpr uid_t kPrinter = 4241;
constexpr uid_t kOwner = 4242;
constexpr gid_t kSharedGroup = 4243;

// The arguments of setpriv that switch to the printer, in the shared group.
inline QStringList thePrinter() {
    return QStringList{QStringLiteral("--reuid=%1").arg(kPrinter), QStringLiteral("--regid=%1").arg(kPrinter),
                       QStringLiteral("--groups=%1").arg(kSharedGroup)};
}

// The arguments of setpriv that run `program` with `arguments` as the printer, in the shared group:
// a copy the printer reaches, as are the shims it preloads.
inline QStringList asThePrinter(const QString& program, const QStringList& arguments) {
    return thePrinter() + QStringList{testing_support::reachableCopy(program)} + arguments;
}

// Why a program cannot be run as the printer here, or nothing: only root, of the system or of a
// namespace, switches to another user, and the printer must reach the temporary folder, where
// the tests' folders and the copies of what the printer runs and loads lie.
inline QString whyThePrinterCannotRun() {
    if (::geteuid() != 0) return QStringLiteral("only root can give files to other users");
    const QStringList look = thePrinter() + QStringList{"test", "-x", testing_support::reachableCopiesFolder()};
    if (!testing_support::runProgram("setpriv", look).succeeded())
        return QStringLiteral("the printer (user %1) cannot enter the temporary folder %2")
            .arg(kPrinter)
            .arg(QDir::tempPath());
    return {};
}

}  // namespace other_users

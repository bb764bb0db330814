#pragma once
// A file, folder or link (not followed) that belongs to another user while this lives, and to this
// user again after, for the ownership rules a test checks as an ordinary user too. Root gives it
// away itself. An ordinary user, who cannot, gives it away as root of a user namespace that maps,
// besides the user as its root, the ids the system set aside for the user (/etc/subuid, mapped
// through newuidmap of the package uidmap): outside, the file then belongs to one of those ids, a
// user no one is. The program under test, outside the namespace, sees another user's file.
#include "ChildProcess.h"
#include <QFile>
#include <QString>
#include <QStringList>
#include <unistd.h>

namespace testing_support {

class AnotherUsersFile {
public:
    // Whether files can be given to another user here; where not, the test is skipped.
    static bool canBeMade() { return ::geteuid() == 0 || asNamespaceRoot({"true"}); }
    static constexpr const char* kWhyNot =
        "only root, or a user with ids set aside in /etc/subuid and newuidmap (package uidmap), can give a "
        "file to another user";

    explicit AnotherUsersFile(const QString& path) : path_(path) { holds_ = giveTo(kNobody); }
    ~AnotherUsersFile() {
        if (holds_) giveTo(kThisUser);
    }
    AnotherUsersFile(const AnotherUsersFile&) = delete;
    AnotherUsersFile& operator=(const AnotherUsersFile&) = delete;

    bool holds() const { return holds_; }

private:
    // As root, of the system or of the namespace, names them.
    static constexpr uid_t kNobody = 65534;
    static constexpr uid_t kThisUser = 0;

    static bool asNamespaceRoot(const QStringList& command) {
        return runProgram("unshare", QStringList{"--map-root-user", "--map-users=auto"} + command).succeeded();
    }

    bool giveTo(uid_t owner) const {
        if (::geteuid() == 0) return ::lchown(QFile::encodeName(path_).constData(), owner, gid_t(-1)) == 0;
        return asNamespaceRoot({"chown", "--no-dereference", QString::number(owner), path_});
    }

    QString path_;
    bool holds_ = false;
};

}  // namespace testing_support

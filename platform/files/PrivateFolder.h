#pragma once
// A folder of the user's cache ($XDG_CACHE_HOME, else ~/.cache) that no one else may enter, for
// files that cannot lie beside the file they become. It is made with mode 0700 where missing, and
// taken only when it is a folder of this user's own, not a link; one open to others is closed to
// them first. It is never made or taken in another user's cache: where the cache folder is another
// user's (root run with a user's $HOME), this user's own cache is taken, the one their home folder
// holds.
#include <QString>
#include <optional>
#include <sys/types.h>

namespace platform::files {

class PrivateFolder {
public:
    enum class Making { IfMissing, Never };

    // Another user's folder where the folder is to be: the folder itself, or the one it is to be
    // made in, which does not let this user make it.
    struct AnotherUsers {
        QString folder;
        uid_t owner = 0;
    };

    // `name`: the folder's name inside the cache folder.
    PrivateFolder(const QString& name, Making making);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Why it is not open: the errno of the step that failed, EPERM where it is another user's.
    int error() const { return error_; }
    // Where it could not be made, the folder it was to be made in, which the error is of; empty
    // where the error is of the folder itself.
    const QString& failedIn() const { return failedIn_; }
    // Set where another user's folder stands in its way.
    const std::optional<AnotherUsers>& anotherUsers() const { return anotherUsers_; }
    int descriptor() const { return fd_; }
    // Where it is, to name it to the user.
    const QString& path() const { return path_; }

private:
    void make();
    void open();

    int fd_ = -1;
    int error_ = 0;
    std::optional<AnotherUsers> anotherUsers_;
    QString path_;
    QString failedIn_;
};

}  // namespace platform::files

#pragma once
// A folder of the user's cache ($XDG_CACHE_HOME, else ~/.cache) that no one else may enter, for
// files that cannot lie beside the file they become. It is made with mode 0700 where missing, and
// taken only when it is a folder of this user's own, not a link; one open to others is closed to
// them first.
#include <QString>

namespace platform::files {

class PrivateFolder {
public:
    enum class Making { IfMissing, Never };

    // `name`: the folder's name inside the cache folder.
    PrivateFolder(const QString& name, Making making);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Why it is not open: the errno of the step that failed, EPERM where it is another user's.
    int error() const { return error_; }
    int descriptor() const { return fd_; }
    // Where it is, to name it to the user.
    const QString& path() const { return path_; }

private:
    int fd_ = -1;
    int error_ = 0;
    QString path_;
};

}  // namespace platform::files

#include "db/ConnectionInUse.h"
#include "platform/threads/WindowThread.h"
#include <QFile>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <utility>

namespace db {

namespace {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

std::optional<FileIdentity> identityOf(const QString& path) {
    struct stat named {};
    if (::lstat(QFile::encodeName(path).constData(), &named) != 0 || !S_ISREG(named.st_mode)) return std::nullopt;
    return FileIdentity{named.st_dev, named.st_ino};
}

// The window thread uses the connection; a restore or the quit may close it from another thread.
struct WindowsConnection {
    std::mutex mutex;
    std::unique_ptr<Connection> connection;
    QString path;
    FileIdentity file;
    int uses = 0;
    bool closeWhenUnused = false;
};

WindowsConnection& windowsConnection() {
    static WindowsConnection window;
    return window;
}

// With the mutex held, no use in progress: the kept connection, open on the file named now.
Connection* keptOpenOnTheNamedFile(WindowsConnection& window) {
    const QString path = databaseFilePath();
    const std::optional<FileIdentity> named = identityOf(path);
    if (window.connection && named && window.path == path && window.file == *named) {
        window.connection->forgetLastFailure();
        return window.connection.get();
    }
    window.connection.reset();
    auto connection = std::make_unique<Connection>();
    if (!connection->connect(path)) return nullptr;
    // Kept only where it is known to hold the file named before and after it opened.
    const std::optional<FileIdentity> opened = identityOf(path);
    if (!named || !opened || !(*named == *opened)) return nullptr;
    window.connection = std::move(connection);
    window.path = path;
    window.file = *opened;
    return window.connection.get();
}

}  // namespace

ConnectionInUse ConnectionInUse::open() {
    ConnectionInUse use;
    if (!platform::onWindowThread()) {
        auto own = std::make_unique<Connection>();
        if (!own->connect()) return use;
        use.own_ = std::move(own);
        use.connection_ = use.own_.get();
        return use;
    }
    WindowsConnection& window = windowsConnection();
    const std::lock_guard lock(window.mutex);
    if (window.uses > 0) {
        use.connection_ = window.connection.get();
    } else {
        window.closeWhenUnused = false;
        use.connection_ = keptOpenOnTheNamedFile(window);
    }
    if (use.connection_) ++window.uses;
    return use;
}

ConnectionInUse::~ConnectionInUse() { release(); }

ConnectionInUse::ConnectionInUse(ConnectionInUse&& other) noexcept
    : connection_(std::exchange(other.connection_, nullptr)), own_(std::move(other.own_)) {}

ConnectionInUse& ConnectionInUse::operator=(ConnectionInUse&& other) noexcept {
    if (this != &other) {
        release();
        connection_ = std::exchange(other.connection_, nullptr);
        own_ = std::move(other.own_);
    }
    return *this;
}

void ConnectionInUse::release() {
    if (!std::exchange(connection_, nullptr) || own_) {
        own_.reset();
        return;
    }
    WindowsConnection& window = windowsConnection();
    const std::lock_guard lock(window.mutex);
    if (--window.uses > 0) return;
    // An operation that failed or threw part-way leaves no transaction for the next to join.
    window.connection->rollback();
    if (std::exchange(window.closeWhenUnused, false)) window.connection.reset();
}

void closeKeptConnection() {
    WindowsConnection& window = windowsConnection();
    const std::lock_guard lock(window.mutex);
    if (window.uses > 0)
        window.closeWhenUnused = true;
    else
        window.connection.reset();
}

}  // namespace db

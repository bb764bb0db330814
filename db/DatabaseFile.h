#pragma once
// The database file as it is opened: a regular file, never through a symbolic link, and
// owner-only. Held while SQLite opens the same name, so that a file swapped in between is
// noticed; as an O_PATH descriptor, whose closing leaves the locks SQLite holds on the file alone.
#include <QByteArray>
#include <QString>
#include <sys/stat.h>

namespace db {

class DatabaseFile {
public:
    explicit DatabaseFile(const QByteArray& path);
    ~DatabaseFile();
    DatabaseFile(const DatabaseFile&) = delete;
    DatabaseFile& operator=(const DatabaseFile&) = delete;

    // Empty when the file is a regular file, itself and not a link.
    QString error() const { return error_; }
    // True when `path` still names this very file, itself and not through a link.
    bool stillNamedBy(const QByteArray& path) const;

private:
    int fd_ = -1;
    struct stat opened_ {};
    QString error_;
};

}  // namespace db

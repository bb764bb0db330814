#pragma once
// A folder whose files this process is about to read or change as a set. It is held open, so
// that every step names a file inside this very folder, and, once settled, locked against other
// processes of the program (the lock ends with the process, however it ends), with whatever
// an earlier change cut short there carried through or rolled back.
#include <QString>
#include <QStringList>

namespace platform {

class SettledFolder {
public:
    enum class Links { Followed, Refused };

    // Opens the folder, following links to it, or, refusing them, only where its absolute path
    // holds none; nothing is locked yet.
    explicit SettledFolder(QString path, Links links = Links::Followed);
    ~SettledFolder();
    SettledFolder(const SettledFolder&) = delete;
    SettledFolder& operator=(const SettledFolder&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Why it is not open: the errno of the open that failed.
    int error() const { return error_; }
    // The same folder however its path reached it: compared by device and inode.
    bool isSameFolder(const SettledFolder& other) const;

    // Locks the folder, waiting while another process changes it, then finishes a change of
    // `names` that a crash cut short and clears the copies it left (FileSwap.h). False when the
    // folder is not open or a change stays pending there.
    bool settle(const QStringList& names);

    int descriptor() const { return fd_; }
    QString filePath(const QString& name) const;

private:
    QString path_;
    int fd_ = -1;
    int error_ = 0;
};

}  // namespace platform

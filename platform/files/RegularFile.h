#pragma once
// A regular file opened wherever it lies, to be read as the source of a copy or written over:
// opened never through a symbolic link and never waiting on a FIFO or a device, and taken only
// when what was opened is a regular file.
#include <QString>

namespace platform {

class RegularFile {
public:
    enum class State {
        Opened,
        Missing,     // nothing under that name
        NotRegular,  // a link, a FIFO, a folder, a device
        Refused,     // not to be opened so (no right to, a read-only disk), or the open failed
    };
    enum class Access { Read, Write };

    explicit RegularFile(const QString& path);
    // `name` inside the folder open as the descriptor `folder`.
    RegularFile(int folder, const QString& name, Access access = Access::Read);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    State state() const { return state_; }
    // The errno of the open that was refused; 0 otherwise.
    int error() const { return error_; }
    // Open as asked, blocking as usual; -1 unless the state is Opened.
    int descriptor() const { return fd_; }
    // Appends everything the file holds to `out`, up to `limit` bytes; false when it holds more
    // or a read failed.
    bool readAll(QByteArray& out, qsizetype limit) const;

private:
    int fd_ = -1;
    State state_ = State::Refused;
    int error_ = 0;
};

}  // namespace platform

#pragma once
// A file read as a source of a copy, wherever it lies: opened never through a symbolic link and
// never waiting on a FIFO or a device, and taken only when it is a regular file.
#include <QString>

namespace platform {

class RegularFile {
public:
    enum class State {
        Opened,
        Missing,     // nothing under that name
        NotRegular,  // a link, a FIFO, a folder, a device
        Unreadable,
    };

    explicit RegularFile(const QString& path);
    // `name` inside the folder open as the descriptor `folder`.
    RegularFile(int folder, const QString& name);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    State state() const { return state_; }
    // Open for reading, blocking as usual; -1 unless the state is Opened.
    int descriptor() const { return fd_; }
    // Appends everything the file holds to `out`, up to `limit` bytes; false when it holds more
    // or a read failed.
    bool readAll(QByteArray& out, qsizetype limit) const;

private:
    int fd_ = -1;
    State state_ = State::Unreadable;
};

}  // namespace platform

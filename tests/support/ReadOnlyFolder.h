#pragma once
// A folder that takes no new file while this lives, for root too: its write bits are taken away
// and, for root, whom they do not bind, it is marked immutable (where the file system keeps the
// mark). The files in it stay writable.
//
// A test killed meanwhile (by ctest's time-out) leaves the folder so, and rm -rf cannot remove it.
// So each such folder is named in a list of this user's in the temporary folder while it is read-only,
// its entry held locked (the lock ends with the process, however it ends), and the next one made
// first gives back what a killed test left.
#include <QByteArray>
#include <QString>

namespace testing_support {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // False where a new file can still be made there: root, on a file system without the mark.
    bool holds() const { return holds_; }

private:
    QByteArray path_;
    bool holds_ = false;
    int entry_ = -1;  // its entry in the list, held locked
    QByteArray entryName_;
};

// Gives back the folders that tests killed while they were read-only left so: writable, and no
// longer immutable.
void releaseFoldersKilledTestsLeft();

}  // namespace testing_support

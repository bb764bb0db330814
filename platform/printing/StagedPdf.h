#pragma once
// A PDF file written under a temporary name beside the one chosen, and put in place under that
// name only once it is whole and on disk, so that a cancelled or failed printout leaves no part
// of a file behind.
#include "platform/files/SettledFolder.h"
#include <QString>

namespace platform {

class StagedPdf {
public:
    // Makes the empty temporary file in the folder of `target`.
    explicit StagedPdf(const QString& target);
    // Removes the temporary file unless it was put in place.
    ~StagedPdf();
    StagedPdf(const StagedPdf&) = delete;
    StagedPdf& operator=(const StagedPdf&) = delete;

    // False when the temporary file could not be made: the folder is missing or not writable.
    bool isReady() const { return !staged_.isEmpty(); }
    // Where the printer writes.
    QString path() const { return folder_.filePath(staged_); }
    // Once the printer has finished, on any thread: true when the file holds a whole PDF and has
    // reached the disk.
    bool isWhole() const;
    // Puts the file in place under the target's name.
    bool commit();

private:
    SettledFolder folder_;
    QString name_;
    QString staged_;
    bool committed_ = false;
};

}  // namespace platform

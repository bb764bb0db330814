#pragma once
// A PDF file put in place the way QSaveFile replaces a file: written beside its target under a
// hidden name of its own kind, held locked meanwhile, and renamed over the target only when
// every write succeeded and the whole file is on disk. A cancelled, failed or killed printout
// leaves the target as it was; what a killed one left is cleared by the next into that folder.
#include "platform/files/SettledFolder.h"
#include <QString>
#include <memory>

class QFileInfo;
class QIODevice;

namespace platform {

class StagedPdf {
public:
    // On the GUI thread. A link is followed: the file it points to is replaced and the link stays.
    explicit StagedPdf(const QString& target);
    // Discards the file unless committed.
    ~StagedPdf();
    StagedPdf(const StagedPdf&) = delete;
    StagedPdf& operator=(const StagedPdf&) = delete;

    // False: the file cannot be written there.
    bool isReady() const;
    // Where the PDF writer writes, from one thread at a time.
    QIODevice& device();
    // Clears what interrupted printouts left in the folder, which takes a while in a folder of
    // many files: from the thread that writes.
    void clearLeftovers();
    // True only when every write succeeded and the whole file is in place on disk.
    bool commit();

private:
    class Sink;
    // `file`: the target with its links followed.
    explicit StagedPdf(const QFileInfo& file);
    // Opens the file to write: staged beside the target, or the target itself.
    void stage();

    SettledFolder folder_;
    QString name_;
    QString staged_;  // empty when an existing file is written in place
    int fd_ = -1;
    std::unique_ptr<Sink> sink_;
    bool committed_ = false;
};

}  // namespace platform

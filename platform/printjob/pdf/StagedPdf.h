#pragma once
// A PDF file put in place the way QSaveFile replaces a file: written under a hidden name of its
// own kind, held locked meanwhile, and put in place only when every write succeeded and the whole
// file is on disk. Beside its target it takes the target's owner, group, exactly its access list
// (none where it has none, whatever the folder's default), extended attributes and mode, then its
// name. Where no file can be made beside it (a read-only folder), or
// the one made cannot take what the target carries (a user may not give a file away), or the
// target has other names (hard links) that a new file would part it from, it is written in a
// private folder of the user's and copied over the target at the end, taking room on the target's
// disk as it grows, so that a full disk there stops it at once. A cancelled or failed printout
// leaves the target as it was, or, where the copy over it failed part-way, is finished at the next
// start; a killed one leaves it as it was, or whole new once the next printout or start has
// finished its copy over that very file as it left it (CopyRecord.h), else the printout is kept
// and the user told. A file staged beside its target is recorded in the private folder before it
// takes a name, and marked as the record's (BesideRecords.h): what a killed printout left there,
// or in the private folder, is cleared at the next start, or, where it cannot be told for the
// program's, kept and the user told.
#include "platform/printjob/pdf/PdfDestination.h"
#include "platform/printjob/pdf/WriteFailure.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>
#include <sys/types.h>

class QIODevice;

namespace platform::files {
class BesideRecord;
class PrivateFolder;
}

namespace platform {

class BatchedSink;
class RegularFile;

class StagedPdf {
public:
    // On the GUI thread. A link is followed: the file it points to is replaced and the link stays.
    explicit StagedPdf(const QString& target);
    // Discards the file unless committed.
    ~StagedPdf();
    StagedPdf(const StagedPdf&) = delete;
    StagedPdf& operator=(const StagedPdf&) = delete;

    // False: the file cannot be written there; failure() says why.
    bool isReady() const;
    // Where the PDF writer writes, from one thread at a time.
    QIODevice& device();
    // Clears what interrupted printouts left in the private folder and finishes the copies over
    // files in place they cut short, which may take a while: from the thread that writes. A copy
    // that cannot be finished is left for the next start.
    void clearLeftovers();
    // True only when every write succeeded and the whole file is in place on disk.
    bool commit();
    // True once a write of the pages failed.
    bool writeFailed() const;
    // Why the file cannot be written or could not be, in words for the user ("the disk is
    // full."); empty where no more is known.
    QString failure() const;

private:
    // Opens the file to write: staged beside the target, or in the private folder when the
    // target is written in place.
    void stage();
    void stageBeside(bool exists);
    bool openPrivateFolder();
    // Removes the file made beside the target, which could not take on the target's owner and group.
    void dropStagedBeside();
    void stageForInPlace(InPlaceBecause because);
    bool copyOver();
    int stagingFolder() const;
    // Keeps why a step of commit() failed; false.
    bool commitFailed();

    PdfDestination destination_;
    // Where a file written in place is staged, and a file staged beside its target recorded.
    std::unique_ptr<files::PrivateFolder> private_;
    std::unique_ptr<files::BesideRecord> besideRecord_;
    QString staged_;    // the staged file's name in its folder while it has one of its own
    int fd_ = -1;       // the staged file
    std::unique_ptr<RegularFile> inPlace_;  // the target, written over at the end
    off_t lengthBefore_ = 0;                // the target's, to give back the room taken past it
    std::unique_ptr<BatchedSink> sink_;
    QString refusal_;      // why it is not ready
    int commitError_ = 0;  // the errno of the step of commit() that failed
    QString commitFolder_;  // the folder that step failed in, where it is not the target's
    bool committed_ = false;
    bool copyBegun_ = false;  // the copy over the target begun and not ended: its record stands
};

// What a start has to tell the user of printouts: a text, and what to call once it has been shown.
// Until then the next start tells it again.
struct PrintoutNotice {
    QString text;
    std::function<void()> told;
};

// At start-up: finishes the copies over files in place that printouts killed part-way left, and
// removes what else they left in the private folder, and the files staged beside their targets it
// records, and nothing else. A copy that cannot be finished keeps its printout there under the
// file's name (and, where the file may be left part new, the file's earlier content beside it),
// and what is named as the program's there but is not is left alone: what the user is to be told
// of each, the latter once.
std::vector<PrintoutNotice> sweepStagedPdfs();

}  // namespace platform

#pragma once
// Files put into one folder all together or not at all. Each is first copied beside its final
// name and flushed to disk; commit() then swaps them all in as one step (FileSwap.h).
#include "platform/files/SettledFolder.h"
#include <functional>
#include <vector>

namespace platform {

class StagedFiles {
public:
    enum class Staging {
        Staged,
        Missing,     // nothing stands under the source's name
        NotRegular,  // the source is a link, a FIFO, a folder or a device: not taken
        Failed,
    };
    // Why the last staging failed: the errno of the step, and whether it was the making of the
    // staged file (a folder that takes no new file) rather than its writing (a full disk).
    struct Failure {
        int error = 0;
        bool making = false;
    };
    // Told how far a copy has come, in bytes of `total`; false stops it.
    using Progress = std::function<bool(qint64 copied, qint64 total)>;

    // Into `folder`, which the caller has settled and keeps until the end.
    explicit StagedFiles(const SettledFolder& folder);
    // Removes the copies that were never put in place.
    ~StagedFiles();
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;

    // Copies the regular file `source` into the folder under a temporary name, readable by the
    // owner only, to become `name`. A copy that `progress` stops is Failed, with nothing left.
    Staging stage(const QString& source, const QString& name, const Progress& progress = {});
    // The same for a file that `write` writes into the empty staged file at the path it is given
    // (a database copied by the database engine); it answers 0, or the errno of the write that
    // failed (Failed).
    Staging stageWritten(const QString& name, const std::function<int(const QString& path)>& write);
    Failure failure() const { return failure_; }
    // The staged copy that is to become `name`; empty when there is none.
    QString stagedPath(const QString& name) const;
    // `name` is to be gone from the folder once the staged files are in place.
    void stageRemoval(const QString& name);
    // Puts every staged copy in place and removes the names to remove, as one step. False, with
    // the folder's earlier files under their names, when it could not.
    bool commit();

private:
    Staging failed(Failure failure);

    struct Entry {
        QString name;
        QString staged;  // empty: the name is to be removed
    };
    const SettledFolder& folder_;
    std::vector<Entry> entries_;
    Failure failure_;
};

}  // namespace platform

#pragma once
// The data folder as first-run creation makes it: built under a temporary name beside its
// place and renamed into place only once its database is complete, so that the folder, which
// alone marks an installed system, exists only whole. A first run cut short (a crash, a kill,
// a power cut) leaves only the temporary folder, which the next first run clears.
#include <QString>

namespace app {

class StagedDataFolder {
public:
    // Clears the temporary folders of first runs that were cut short, then makes this one's
    // (mode 0700).
    StagedDataFolder();
    // Removes the temporary folder unless it was put in place.
    ~StagedDataFolder();
    StagedDataFolder(const StagedDataFolder&) = delete;
    StagedDataFolder& operator=(const StagedDataFolder&) = delete;

    bool made() const { return made_; }
    QString databaseFilePath() const;  // inside the temporary folder

    // Makes what the folder holds durable and renames it into place. Fails, and changes
    // nothing, when the place is taken; error() then says why.
    bool publish();
    QString error() const { return error_; }

private:
    QString finalPath_;
    QString stagingPath_;
    QString error_;
    bool made_ = false;
    bool published_ = false;
};

}  // namespace app

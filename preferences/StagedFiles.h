#pragma once
// Files put into one folder all together or not at all. Each is first copied under a
// temporary name beside its final one and flushed to disk; only then are they renamed into
// place, and a failure on the way puts back what the folder held under those names.
#include <QString>
#include <vector>

namespace preferences {

class StagedFiles {
public:
    explicit StagedFiles(QString folder);
    // Removes the temporary copies that were never put in place.
    ~StagedFiles();
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;

    // Copies the regular file `source` into the folder under a temporary name, readable by the
    // owner only, to become `name`. False when the copy or its flush failed.
    bool stage(const QString& source, const QString& name);
    // `name` is to be gone from the folder once the staged files are in place.
    void stageRemoval(const QString& name);
    // Renames every staged copy over its name and removes the names to remove. False, with
    // the folder's earlier files back under their names, when any step failed.
    bool commit();

private:
    struct Entry {
        QString name;
        QString staged;  // empty: the name is to be removed
    };
    QString pathOf(const QString& name) const;

    QString folder_;
    std::vector<Entry> entries_;
};

}  // namespace preferences

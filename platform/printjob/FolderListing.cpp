/*
 * Reads a folder's entries apart from sorting them, looking at Cancel as it reads, and returns
 * them folders first.
 */
#include "platform/printjob/FolderListing.h"
#include <QCollator>
#include <QDirIterator>
#include <algorithm>

namespace platform {

namespace {

// Entries read between two looks at Cancel.
constexpr qsizetype kBetweenLooks = 1024;

std::function<void()>& listingBreak() {
    static std::function<void()> pause;
    return pause;
}

}  // namespace

void setListingBreakForTesting(std::function<void()> pause) { listingBreak() = std::move(pause); }

QList<FolderEntry> listFolder(const QString& folder, ApartWork& work) {
    QList<FolderEntry> entries;
    QDirIterator found(folder, QDir::AllEntries | QDir::AllDirs | QDir::NoDotAndDotDot);
    while (found.hasNext()) {
        // Cancel is looked at before entry 0, 1024, 2048 and so on. A cancelled listing is as
        // empty as that of an empty folder, so the caller must ask `work` which it was.
        if (entries.size() % kBetweenLooks == 0) {
            if (!entries.isEmpty() && listingBreak()) listingBreak()();
            if (work.cancelled()) return {};
        }
        found.next();
        entries.append({found.fileName(), found.fileInfo().isDir()});
    }
    // The order of Qt's file system model, in the user's locale.
    QCollator byName;
    byName.setNumericMode(true);
    byName.setCaseSensitivity(Qt::CaseInsensitive);
    // Folders come before files; within each, numeric mode puts "page2" before "page10", and case
    // does not count.
    std::sort(entries.begin(), entries.end(), [&byName](const FolderEntry& left, const FolderEntry& right) {
        if (left.isFolder != right.isFolder) return left.isFolder;
        return byName.compare(left.name, right.name) < 0;
    });
    return entries;
}

}  // namespace platform

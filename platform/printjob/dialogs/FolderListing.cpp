#include "platform/printjob/dialogs/FolderListing.h"
#include <QCollator>
#include <QDirIterator>
#include <algorithm>
#include <mutex>

namespace platform {

namespace {

// Entries read between two looks at Cancel.
constexpr qsizetype kBetweenLooks = 1024;

// Set on the GUI thread, read by each listing on the worker.
std::mutex breakMutex;
std::function<void()> listingBreak;

std::function<void()> currentBreak() {
    const std::lock_guard lock(breakMutex);
    return listingBreak;
}

}  // namespace

void setListingBreakForTesting(std::function<void()> pause) {
    const std::lock_guard lock(breakMutex);
    listingBreak.swap(pause);
}

QList<FolderEntry> listFolder(const QString& folder, ApartWork& work) {
    QList<FolderEntry> entries;
    QDirIterator found(folder, QDir::AllEntries | QDir::AllDirs | QDir::NoDotAndDotDot);
    while (found.hasNext()) {
        if (entries.size() % kBetweenLooks == 0) {
            const std::function<void()> pause = entries.isEmpty() ? nullptr : currentBreak();
            if (pause) pause();
            if (work.cancelled()) return {};
        }
        found.next();
        entries.append({found.fileName(), found.fileInfo().isDir()});
    }
    // The order of Qt's file system model, in the user's locale.
    QCollator byName;
    byName.setNumericMode(true);
    byName.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(entries.begin(), entries.end(), [&byName](const FolderEntry& left, const FolderEntry& right) {
        if (left.isFolder != right.isFolder) return left.isFolder;
        return byName.compare(left.name, right.name) < 0;
    });
    return entries;
}

}  // namespace platform

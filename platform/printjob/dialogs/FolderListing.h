#pragma once
// A folder's entries as a file name's completer offers them, read on the print worker, so that a
// folder of thousands of files is listed and ordered while the windows go on answering.
#include "platform/printjob/apart/ApartWork.h"
#include <QList>
#include <QString>
#include <functional>

namespace platform {

struct FolderEntry {
    QString name;
    bool isFolder = false;
};

// On the print worker: the files and folders in `folder` but the hidden ones, folders first, each
// kind by name as people read it ("Scan 2" before "Scan 10", case aside). Once `work` is
// cancelled it answers none.
QList<FolderEntry> listFolder(const QString& folder, ApartWork& work);

// Runs on the worker each time a listing has read another batch of entries and reads on: tests
// hold a listing there, part-way. From any thread, a listing running or not; empty: none.
void setListingBreakForTesting(std::function<void()> pause);

}  // namespace platform

// A folder's entries listed for a file name's completer: those Qt's file system model offers, in
// its order.
#include "TestEnvironment.h"
#include "platform/printjob/dialogs/FolderListing.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <gtest/gtest.h>

namespace {

// Files, folders, hidden ones of each, a link to a folder and a link to nothing.
QString variedFolder() {
    const QString folder = testing_support::dataHome() + "/varied";
    QDir().mkpath(folder);
    for (const char* file : {"Scan 10.pdf", "scan 2.pdf", "Scan 1.pdf", "Invoice 1001.pdf", ".hidden.pdf"}) {
        QFile made(folder + '/' + file);
        made.open(QIODevice::WriteOnly);
    }
    for (const char* sub : {"Zeta", "alpha", ".cache"}) QDir(folder).mkdir(sub);
    QFile::link(folder + "/alpha", folder + "/Linked");
    QFile::link(folder + "/missing", folder + "/Gone");
    return folder;
}

QStringList named(const QList<platform::FolderEntry>& entries) {
    QStringList names;
    for (const platform::FolderEntry& entry : entries) names << entry.name + (entry.isFolder ? "/" : "");
    return names;
}

// What Qt's file system model, as the print dialog makes it, offers in `folder`, in its order.
QStringList offeredByQt(const QString& folder) {
    QFileSystemModel model;
    bool loaded = false;
    QObject::connect(&model, &QFileSystemModel::directoryLoaded,
                     [&](const QString& path) { loaded = loaded || path == folder; });
    const QModelIndex parent = model.setRootPath(folder);
    while (!loaded) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    model.sort(0);
    QStringList names;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex entry = model.index(row, 0, parent);
        names << entry.data().toString() + (model.isDir(entry) ? "/" : "");
    }
    return names;
}

TEST(FolderListing, OffersWhatQtsFileModelOffersInItsOrder) {
    const QString folder = variedFolder();
    platform::ApartWork work;
    const QStringList listed = named(platform::listFolder(folder, work));
    EXPECT_EQ(listed, (QStringList{"alpha/", "Linked/", "Zeta/", "Invoice 1001.pdf", "Scan 1.pdf", "scan 2.pdf",
                                   "Scan 10.pdf"}));
    EXPECT_EQ(listed, offeredByQt(folder));
}

TEST(FolderListing, ACancelledListingAnswersNothing) {
    platform::ApartWork work;
    work.cancel();
    EXPECT_TRUE(platform::listFolder(variedFolder(), work).isEmpty());
}

}  // namespace

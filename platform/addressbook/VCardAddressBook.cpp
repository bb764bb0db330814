/*
 * Gathers contacts from the .vcf files below a folder, within a size cap for each file and a
 * contact cap for all together. read() lists and sorts the paths, loads each file through
 * readWithinCap and passes the bytes to readVCards with the room left. A file refused or cut short
 * is noted in the listing, and the reading goes on.
 */
#include "VCardAddressBook.h"
#include "VCardReader.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <optional>

namespace platform {
namespace {

struct FileBytes {
    QByteArray data;
    std::optional<SkippedFile::Reason> refused;  // why the file was not read
};

FileBytes readWithinCap(const QString& path) {
    QFile file(path);
    if (file.size() > VCardAddressBook::kMaxFileSize) return {{}, SkippedFile::Reason::TooLarge};
    if (!file.open(QIODevice::ReadOnly)) return {{}, SkippedFile::Reason::Unreadable};
    // One byte past the cap is enough to tell a file that is too large from one that just fits.
    QByteArray data = file.read(VCardAddressBook::kMaxFileSize + 1);  // the file may have grown since
    if (data.size() > VCardAddressBook::kMaxFileSize) return {{}, SkippedFile::Reason::TooLarge};
    if (file.error() != QFileDevice::NoError) return {{}, SkippedFile::Reason::Unreadable};
    return {data, std::nullopt};
}

}  // namespace

VCardAddressBook::VCardAddressBook(QString folder) : folder_(std::move(folder)) {}

QString VCardAddressBook::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/contacts";
}

AddressBookListing VCardAddressBook::read() const {
    const QDir folder(folder_.isEmpty() ? defaultFolder() : folder_);
    QStringList paths;
    // Symbolic links to folders are not followed, so a link loop cannot trap the walk.
    QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.endsWith(QStringLiteral(".vcf"), Qt::CaseInsensitive)) paths << path;
    }
    // The directory walk promises no order; sorting settles which contacts come first and which
    // files the contact cap leaves out.
    std::sort(paths.begin(), paths.end());

    AddressBookListing listing;
    for (const QString& path : paths) {
        const QString name = folder.relativeFilePath(path);
        // With room for 2, a file of 5 cards gives 2 contacts and is listed as cut, while one of
        // exactly 2 is not. Later files are then listed unread.
        const qsizetype room = kMaxContacts - listing.contacts.size();
        const FileBytes file = room > 0 ? readWithinCap(path) : FileBytes{{}, SkippedFile::Reason::ContactLimit};
        if (file.refused) {
            listing.skipped.append({name, *file.refused});
            continue;
        }
        const VCardReading reading = readVCards(file.data, room);
        listing.contacts += reading.contacts;
        if (reading.cut) listing.skipped.append({name, SkippedFile::Reason::ContactLimit});
    }
    return listing;
}

}  // namespace platform

#include "VCardAddressBook.h"
#include "VCardReader.h"
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>

namespace platform {

VCardAddressBook::VCardAddressBook(QString folder) : folder_(std::move(folder)) {}

QString VCardAddressBook::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/contacts";
}

QList<Contact> VCardAddressBook::contacts() const {
    const QString folder = folder_.isEmpty() ? defaultFolder() : folder_;
    QStringList paths;
    // Symbolic links to folders are not followed, so a link loop cannot trap the walk.
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.endsWith(QStringLiteral(".vcf"), Qt::CaseInsensitive)) paths << path;
    }
    std::sort(paths.begin(), paths.end());

    QList<Contact> all;
    for (const QString& path : paths) {
        QFile file(path);
        if (file.size() > kMaxFileSize || !file.open(QIODevice::ReadOnly)) continue;
        const QByteArray data = file.read(kMaxFileSize + 1);  // the file may have grown since
        if (data.size() > kMaxFileSize) continue;
        all += readVCards(data);
    }
    return all;
}

}  // namespace platform

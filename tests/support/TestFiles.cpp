/*
 * Wraps Qt's file calls for tests and tells failure through return values alone, so an unreadable
 * file and an empty one look alike.
 */
#include "TestFiles.h"

#include "TestEnvironment.h"
#include <QDir>
#include <QFile>

namespace testing_support {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    // WriteOnly empties an existing file first; a write cut short returns fewer bytes than the
    // content has, hence false.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QString freshFolder(const QString& name) {
    const QString folder = dataHome() + '/' + name;
    QDir().mkpath(folder);
    return folder;
}

}  // namespace testing_support

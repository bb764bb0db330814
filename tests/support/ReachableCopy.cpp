/*
 * Gives out paths to links or copies in one temporary folder, made on first use and shared by the
 * process. One mutex guards both the folder and the table of copies made, so a file asked for
 * twice gets the same path.
 */
#include "ReachableCopy.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

namespace {

QMutex copiesLock;

// Made at the first copy, with the mode every user may enter, and removed with the process.
struct CopiesFolder {
    QTemporaryDir folder{QDir::tempPath() + "/cobaltquill-reachable-XXXXXX"};
    // QTemporaryDir makes its folder for the owner alone, so the mode is widened here.
    CopiesFolder() { ::chmod(QFile::encodeName(folder.path()).constData(), 0755); }
};

QTemporaryDir& copies() {
    static CopiesFolder made;
    return made.folder;
}

}  // namespace

QString reachableCopiesFolder() {
    const QMutexLocker locked(&copiesLock);
    return copies().path();
}

QString reachableCopy(const QString& file) {
    const QMutexLocker locked(&copiesLock);
    static QHash<QString, QString> made;
    if (const auto found = made.constFind(file); found != made.cend()) return *found;
    const QString copy = copies().filePath(QFileInfo(file).fileName());
    const bool linked = ::link(QFile::encodeName(file).constData(), QFile::encodeName(copy).constData()) == 0;
    // Both fail if another file already took this name; nothing is remembered then, so a later
    // call tries again.
    if (!linked && !QFile::copy(file, copy)) return file;
    made.insert(file, copy);
    return copy;
}

}  // namespace testing_support

#include "app/StagedDataFolder.h"

#include "db/Database.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

Q_LOGGING_CATEGORY(lcFirstRun, "cobaltquill.firstrun")

// ".Cobaltquill Data.partial-<process id>": hidden, and named after the process making it.
QString stagingPrefix(const QFileInfo& finalFolder) {
    return QStringLiteral(".") + finalFolder.fileName() + QStringLiteral(".partial-");
}

bool processGone(qint64 pid) { return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH; }

// Removes the temporary folders whose first run has ended without putting them in place.
// A first run still going on in another process keeps its own.
void clearCutShortFolders(const QFileInfo& finalFolder) {
    const QDir parent = finalFolder.dir();
    const QString prefix = stagingPrefix(finalFolder);
    const QStringList leftovers =
        parent.entryList({prefix + QStringLiteral("*")}, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : leftovers) {
        bool isNumber = false;
        const qint64 pid = name.mid(prefix.size()).toLongLong(&isNumber);
        if (isNumber && pid > 0 && (pid == ::getpid() || processGone(pid)))
            QDir(parent.filePath(name)).removeRecursively();
    }
}

bool syncFolder(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// rename() that never replaces what is already there.
bool renameIntoFreePlace(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: check, then rename.
    struct stat taken {};
    if (::lstat(to.constData(), &taken) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.constData(), to.constData()) == 0;
}

}  // namespace

StagedDataFolder::StagedDataFolder() {
    const QFileInfo finalFolder(db::dataFolderPath());
    finalPath_ = finalFolder.absoluteFilePath();
    QDir().mkpath(finalFolder.absolutePath());
    clearCutShortFolders(finalFolder);
    stagingPath_ = finalFolder.dir().filePath(stagingPrefix(finalFolder) + QString::number(::getpid()));
    made_ = ::mkdir(QFile::encodeName(stagingPath_).constData(), S_IRWXU) == 0;
    if (!made_) {
        error_ = QStringLiteral("the data folder cannot be made: ") + QString::fromLocal8Bit(std::strerror(errno));
        qCWarning(lcFirstRun).noquote() << error_;
    }
}

StagedDataFolder::~StagedDataFolder() {
    if (made_ && !published_) QDir(stagingPath_).removeRecursively();
}

QString StagedDataFolder::databaseFilePath() const {
    return QDir(stagingPath_).filePath(QFileInfo(db::databaseFilePath()).fileName());
}

bool StagedDataFolder::publish() {
    // The folder's entries first (the database file, the journal's removal at commit), then
    // the rename, then the parent that records it: what survives a power cut is whole.
    if (!made_) return false;
    if (!syncFolder(stagingPath_) ||
        !renameIntoFreePlace(QFile::encodeName(stagingPath_), QFile::encodeName(finalPath_))) {
        error_ = QStringLiteral("Cobaltquill Data could not be put in place: ") +
                 QString::fromLocal8Bit(std::strerror(errno));
        qCWarning(lcFirstRun).noquote() << error_;
        return false;
    }
    published_ = true;
    syncFolder(QFileInfo(finalPath_).absolutePath());
    return true;
}

}  // namespace app

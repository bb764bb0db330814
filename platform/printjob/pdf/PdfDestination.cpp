#include "platform/printjob/pdf/PdfDestination.h"
#include "platform/files/FileSteps.h"
#include "platform/files/FollowedLinks.h"
#include "platform/printjob/pdf/WriteFailure.h"
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {

namespace {

// The folder opened with no link on its way, followed already by the rule.
QString folderOf(const files::FollowedPath& file) {
    return file.path ? QFileInfo(*file.path).absolutePath() : QString();
}

// Where a disk counts its files, none is left for a new one.
bool noFileLeft(int folder) {
    struct statvfs disk {};
    return ::fstatvfs(folder, &disk) == 0 && disk.f_files > 0 && disk.f_favail == 0;
}

}  // namespace

PdfDestination::PdfDestination(const QString& target) : PdfDestination(files::followLinks(target)) {}

PdfDestination::PdfDestination(const files::FollowedPath& file)
    : folder_(folderOf(file), SettledFolder::Links::Refused),
      name_(file.path ? QFileInfo(*file.path).fileName() : QString()) {
    if (!file.path) refusal_ = noFileReason(file);
    else if (!folder_.isOpen()) refusal_ = folderFailureReason(folder_.error(), folderOf(file));
    else if (name_.isEmpty()) refusal_ = notAFileReason(true);
    else lookUnderTheName();
}

void PdfDestination::lookUnderTheName() {
    const int folder = folder_.descriptor();
    const QByteArray name = files::native(name_);
    if (name.size() > files::longestName(folder)) {
        refusal_ = nameTooLongReason(name.size(), files::longestName(folder));
        return;
    }
    struct stat existing {};
    // The links were followed by their rule: a link under the name now was put there since.
    if (::fstatat(folder, name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        // A folder, a FIFO, a device or a link under the name is never replaced; nor is a file
        // the user may not write, as QSaveFile would not.
        if (!S_ISREG(existing.st_mode)) refusal_ = notAFileReason(S_ISDIR(existing.st_mode));
        else if (::faccessat(folder, name.constData(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
            refusal_ = fileRefusalReason(errno);
        exists_ = refusal_.isEmpty();
        mode_ = existing.st_mode & 07777;
        owner_ = existing.st_uid;
        group_ = existing.st_gid;
        links_ = existing.st_nlink;
        return;
    }
    // A new file is made in the folder, which must take one.
    if (::faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) != 0) refusal_ = newFileRefusalReason(errno, {});
    else if (noFileLeft(folder)) refusal_ = newFileRefusalReason(ENOSPC, {});
}

}  // namespace platform

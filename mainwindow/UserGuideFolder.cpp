/*
 * Picks the Help folder by looking at the disk on each call.
 */
#include "UserGuideFolder.h"

#include <QDir>
#include <QFileInfo>

namespace mainwindow {

QString userGuideFolder(const QString& programFolder) {
    const QString beside = QDir(programFolder).filePath(QStringLiteral("Help"));
    // cleanPath folds the "..": a program in /opt/app/bin looks under /opt/app/share.
    const QString installed = QDir::cleanPath(programFolder + QStringLiteral("/../share/cobaltquill/Help"));
    if (!QFileInfo(beside).isDir() && QFileInfo(installed).isDir()) return installed;
    return beside;
}

}  // namespace mainwindow

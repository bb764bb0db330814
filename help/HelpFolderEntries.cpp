/*
 * Lists folders and tests containment on canonical paths, with links and ".." already resolved.
 */
#include "HelpFolderEntries.h"
#include <QDir>

namespace help {

QList<QFileInfo> folderEntries(const QString& folder) {
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

QString canonicalInside(const QString& root, const QString& path) {
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonicalRoot.isEmpty() || canonical.isEmpty()) return {};
    // The added slash keeps siblings out: with root "/help", "/help/a" passes but "/help2/a" does
    // not.
    if (canonical == canonicalRoot || canonical.startsWith(canonicalRoot + QLatin1Char('/'))) return canonical;
    return {};
}

}  // namespace help

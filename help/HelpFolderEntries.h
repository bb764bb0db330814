#pragma once
// The entries of a help folder, in name order (the number prefixes order the guide),
// and the containment test every path of the viewer passes.
#include <QFileInfo>
#include <QList>
#include <QString>

namespace help {

// Visible entries (no dot files), folders and files together, sorted by name.
QList<QFileInfo> folderEntries(const QString& folder);

// The canonical path of `path` when it exists and lies inside `root` (or is `root`),
// else an empty string.
QString canonicalInside(const QString& root, const QString& path);

}  // namespace help

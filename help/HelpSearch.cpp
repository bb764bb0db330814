/*
 * Searches a folder tree by reading its candidate files one after another. searchFolder starts a
 * recursive walk, which decodes each page or text file and lets fileMatches decide. Hits go to the
 * callback during the walk, so those reported before a SearchFailure have already been delivered.
 */
#include "HelpSearch.h"
#include "AccentConversion.h"
#include "HelpEncodings.h"
#include "HelpFolderEntries.h"
#include "ItemKind.h"
#include <QFile>
#include <QSet>

namespace help {

// Markup hits are cut from a working copy until a hit in plain text turns up or none is left. For
// "table" in "<table></table>", the first pass removes "<table", the second "/table>", and the
// remaining "><" gives false. Each pass removes at least the hit it looked at, so the loop ends.
bool fileMatches(const QString& fileText, const QString& term, bool searchTags) {
    QString text = fileText;
    qsizetype pos = text.indexOf(term, 0, Qt::CaseInsensitive);
    if (pos < 0) {
        const QString converted = ConvertSearch(term);
        return text.contains(converted, Qt::CaseInsensitive);
    }
    if (searchTags) return true;
    for (;;) {
        const QChar before = pos > 0 ? text.at(pos - 1) : QChar();
        const qsizetype afterIndex = pos + term.size();
        const QChar after = afterIndex < text.size() ? text.at(afterIndex) : QChar();
        if (before == QLatin1Char('<')) {
            text.remove(QLatin1Char('<') + term, Qt::CaseInsensitive);
        } else if (before == QLatin1Char('/') && after == QLatin1Char('>')) {
            text.remove(QLatin1Char('/') + term + QLatin1Char('>'), Qt::CaseInsensitive);
        } else {
            return true;
        }
        pos = text.indexOf(term, 0, Qt::CaseInsensitive);
        if (pos < 0) return false;
    }
}

namespace {

void walk(const QString& root, const QString& folder, const QString& term, bool searchTags,
          const std::function<void(const SearchHit&)>& found, QSet<QString>& walked) {
    // Folders are remembered by canonical path, so one reached again through a link is recognised
    // and a link cycle cannot recurse for ever.
    const QString canonical = canonicalInside(root, folder);
    if (canonical.isEmpty() || walked.contains(canonical)) return;
    walked.insert(canonical);
    for (const QFileInfo& entry : folderEntries(folder)) {
        // Tested for files too, since a link inside the folder may point to a file outside the
        // root.
        if (canonicalInside(root, entry.absoluteFilePath()).isEmpty()) continue;
        if (entry.isDir()) {
            walk(root, entry.absoluteFilePath(), term, searchTags, found, walked);
            continue;
        }
        const QString name = entry.fileName();
        const bool candidate = name.contains(QLatin1String(".htm"), Qt::CaseInsensitive)
                            || name.contains(QLatin1String(".txt"), Qt::CaseInsensitive);
        if (!candidate) continue;
        QFile file(entry.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly)) throw SearchFailure("unreadable help file");
        if (fileMatches(decodeUndeclared(file.readAll()), term, searchTags))
            found(SearchHit{shownPageName(name), entry.absoluteFilePath()});
    }
}

}  // namespace

void searchFolder(const QString& root, const QString& folder, const QString& term, bool searchTags,
                  const std::function<void(const SearchHit&)>& found) {
    QSet<QString> walked;
    walk(root, folder, term, searchTags, found, walked);
}

}  // namespace help

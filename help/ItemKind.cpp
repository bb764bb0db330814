/*
 * Classifies items by the text of their names and prepares names for display. The extension tests
 * are shared by itemKind and rowKind, which apply them in different orders. Neither looks at a
 * file's contents.
 */
#include "ItemKind.h"
#include "HelpEncodings.h"
#include <QFile>
#include <QRegularExpression>

namespace help {
namespace {

// The patterns are not anchored, so an extension counts anywhere in the name: "photo.jpg.bak" is a
// picture.
bool matches(const QString& name, const char* pattern) {
    const QRegularExpression expression(QString::fromLatin1(pattern),
                                        QRegularExpression::CaseInsensitiveOption);
    return expression.match(name).hasMatch();
}

}  // namespace

bool hasPictureExtension(const QString& name) {
    return matches(name, R"(\.jpeg|\.jpg|\.gif|\.png|\.pict|\.pct|\.tif|\.bmp)");
}

bool hasMovieExtension(const QString& name) { return matches(name, R"(\.mov|\.mpeg|\.mpg|\.avi|\.swf)"); }

bool hasSoundExtension(const QString& name) { return matches(name, R"(\.mp3|\.mp2|\.aif|\.wav|\.mid)"); }

// Pages are tested last here but before media in rowKind. "a.htm.png" is thus a Picture here and a
// Page there, so changing the order changes the result.
ItemKind itemKind(const QString& name) {
    if (name.contains(QLatin1String(".txt"), Qt::CaseInsensitive)) return ItemKind::Text;
    if (hasPictureExtension(name)) return ItemKind::Picture;
    if (hasMovieExtension(name)) return ItemKind::Movie;
    if (hasSoundExtension(name)) return ItemKind::Sound;
    if (name.contains(QLatin1String(".htm"), Qt::CaseInsensitive)) return ItemKind::Page;
    return ItemKind::None;
}

RowKind rowKind(const QString& name, bool isFolder) {
    if (isFolder) return RowKind::Folder;
    if (name.contains(QLatin1String(".htm"), Qt::CaseInsensitive)
        || name.contains(QLatin1String(".txt"), Qt::CaseInsensitive))
        return RowKind::Page;
    if (hasPictureExtension(name)) return RowKind::Picture;
    if (hasMovieExtension(name)) return RowKind::Movie;
    if (hasSoundExtension(name)) return RowKind::Sound;
    return RowKind::None;
}

QString shownName(const QString& displayName) {
    QString shown = displayName;
    // "010_Start.htm" loses "010_" and shows as "Start.htm". A name of four characters or fewer
    // becomes empty.
    const QString prefix = displayName.left(4);
    if (!prefix.isEmpty()) shown.remove(prefix, Qt::CaseInsensitive);
    shown.replace(QLatin1String("%Q"), QLatin1String("?"), Qt::CaseInsensitive);
    return UHFilenameEncoding(QFile::encodeName(shown));
}

QString shownPageName(const QString& displayName) {
    QString shown = shownName(displayName);
    // The longer extension goes first; removing ".htm" first would leave the "l" of ".html"
    // behind.
    shown.remove(QLatin1String(".html"), Qt::CaseInsensitive);
    shown.remove(QLatin1String(".htm"), Qt::CaseInsensitive);
    shown.remove(QLatin1String(".txt"), Qt::CaseInsensitive);
    return shown;
}

}  // namespace help

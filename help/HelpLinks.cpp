/*
 * Sorts link targets by their text and prepares each kind for use. linkKind picks the branch;
 * webAddress, scriptOf and resolveHelpLink then turn the target into a URL, a script or a path.
 * Refusals come back as nullopt.
 */
#include "HelpLinks.h"
#include "HelpFolderEntries.h"
#include <QDir>
#include <QFileInfo>

namespace help {

LinkKind linkKind(const QString& target) {
    if (target.startsWith(QLatin1Char('#'))) return LinkKind::Anchor;
    const bool address = target.contains(QLatin1String("://"))
                      || target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
    // An address containing a space is not taken here and goes on to be a script or a help file.
    if (address && !target.contains(QLatin1Char(' '))) return LinkKind::WebAddress;
    if (target.contains(QLatin1String("UHScript:"), Qt::CaseInsensitive)) return LinkKind::Script;
    return LinkKind::HelpFile;
}

std::optional<QUrl> webAddress(const QString& target) {
    const QUrl url(target, QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        // "http:page" can parse as a URL yet names no host, so it is refused.
        if (url.host().isEmpty()) return std::nullopt;
        return url;
    }
    if (scheme == QLatin1String("mailto")) return url;
    return std::nullopt;
}

QString scriptOf(const QString& target) {
    QString script = target;
    script.remove(QLatin1String("UHScript:"), Qt::CaseInsensitive);
    return script;
}

std::optional<QString> resolveHelpLink(const QString& helpFolder, const QString& pageOnShow, const QString& target) {
    if (pageOnShow.isEmpty()) return std::nullopt;
    // Counted before the "../" parts are removed below. From "/help/a/b/p.htm",
    // "../pics/x%20y.png" gives one step up and "pics/x y.png", hence "/help/a/pics/x y.png".
    const qsizetype stepsUp = target.count(QLatin1String("../"));
    QString relative = target;
    relative.replace(QLatin1String("%20"), QLatin1String(" "));
    relative.replace(QLatin1String("%26"), QLatin1String("&"));
    relative.remove(QLatin1String("../"));

    QDir folder = QFileInfo(pageOnShow).absoluteDir();
    for (qsizetype step = 0; step < stepsUp; ++step) {
        if (!folder.cdUp()) return std::nullopt;
    }
    const QString path = QDir::cleanPath(folder.absolutePath() + QLatin1Char('/') + relative);
    const QFileInfo item(path);
    if (!QFileInfo(item.absolutePath()).isDir()) return std::nullopt;
    // A missing file has no canonical path, so its folder is tested instead. A link to a missing
    // page therefore still yields a path, which the caller must be ready to find absent.
    const QString inside = item.exists() ? canonicalInside(helpFolder, path)
                                         : canonicalInside(helpFolder, item.absolutePath());
    if (inside.isEmpty()) return std::nullopt;
    return path;
}

}  // namespace help

#pragma once
// What a link on a help page leads to, and where a relative link lands.
#include <QString>
#include <QUrl>
#include <optional>

namespace help {

enum class LinkKind { Anchor, WebAddress, Script, HelpFile };

// Tested in order: "#name", an address ("://" or "mailto:", no space), "UHScript:", a file.
LinkKind linkKind(const QString& target);

// The address to hand to the user's programs: only http, https and mailto are opened.
std::optional<QUrl> webAddress(const QString& target);

// The script of a script link: every "UHScript:" removed.
QString scriptOf(const QString& target);

// A help-file link resolved against the folder of the page on show: one folder up for
// every "../" anywhere in it, "%20" and "%26" decoded, "/" separating folders. Nothing
// when the folder it names does not exist or the result lies outside `helpFolder`.
std::optional<QString> resolveHelpLink(const QString& helpFolder, const QString& pageOnShow, const QString& target);

}  // namespace help

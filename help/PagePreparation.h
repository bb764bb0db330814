#pragma once
// Turns a help page's source into the text the styled renderer reads: decoded, white
// space folded, line breaks, bullets, rules, entities and picture links applied, the
// colours read from the body tag and everything before the body cut.
#include <QByteArray>
#include <QColor>
#include <QString>
#include <optional>

namespace help {

// Colours a page's body tag gives; a page without a body tag leaves the earlier ones.
struct BodyColours {
    QColor background;
    QColor text;
    QColor link;
};

struct PreparedPage {
    QString text;
    std::optional<BodyColours> colours;
};

// The charset the page's content-type meta tag names, "ISO-8859-1" when it names none.
// The name ends at the first quote (double or single), semicolon, space, slash or ">".
QString declaredCharset(const QByteArray& source);

// `pageFileName` is the link target of a picture tag without a source.
PreparedPage preparePage(const QByteArray& source, const QString& pageFileName);

}  // namespace help

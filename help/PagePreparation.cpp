#include "PagePreparation.h"
#include "AccentConversion.h"
#include "HelpEncodings.h"
#include <QHash>
#include <QRegularExpression>

namespace help {
namespace {

// White space as the page markup knows it; a no-break space is a character, not a gap.
const QString kSpace = QStringLiteral("[ \\t\\n\\x0B\\f\\r]");

void replaceByPattern(QString& text, const QString& pattern, const QString& replacement) {
    const QRegularExpression expression(pattern, QRegularExpression::CaseInsensitiveOption);
    text.replace(expression, replacement);
}

QString foldWhiteSpace(QString text) {
    replaceByPattern(text, kSpace + kSpace + QStringLiteral("+|\\r|\\n"), QStringLiteral(" "));
    return text;
}

// The value of a two-character hexadecimal pair, reading leading hex digits only.
int hexPair(const QString& pair) {
    int value = 0;
    for (const QChar character : pair) {
        const int digit = QStringLiteral("0123456789abcdef").indexOf(character.toLower());
        if (digit < 0) break;
        value = value * 16 + digit;
    }
    return value;
}

QColor colourFrom(const QString& tag, int from) {
    const QString digits = tag.mid(from, 6);
    return QColor(hexPair(digits.mid(0, 2)), hexPair(digits.mid(2, 2)), hexPair(digits.mid(4, 2)));
}

// Text from `from` up to the next double quote inside `tag`, or to the tag's end.
QString quotedValue(const QString& tag, qsizetype from) {
    const qsizetype close = tag.indexOf(QLatin1Char('"'), from);
    return close < 0 ? tag.mid(from) : tag.mid(from, close - from);
}

void applyLineBreaks(QString& text) {
    replaceByPattern(text, QStringLiteral("<br>|<br>%1|<br>\\r%1|<p>|%1<p>|</ul>|</p>").arg(kSpace),
                     QStringLiteral("\n"));
    replaceByPattern(text, QStringLiteral("<li>"), QStringLiteral("\n    \u2022 "));
    replaceByPattern(text, QStringLiteral("<h"), QStringLiteral("\n<h"));
    for (const char* heading : {"</h1>", "</h2>", "</h3>"})
        replaceByPattern(text, QString::fromLatin1(heading), QString::fromLatin1(heading) + QLatin1Char('\n'));
    replaceByPattern(text, QStringLiteral("<hr>"), QString(35, QLatin1Char('_')) + QLatin1Char('\n'));
}

void applyEntities(QString& text) {
    static const std::pair<const char*, QString> entities[] = {
        {"&quot;", QStringLiteral("\"")}, {"&amp;", QStringLiteral("&")},
        {"&nbsp;", QStringLiteral(" ")},  {"&copy;", QStringLiteral("\u00A9")},
        {"&pound;", QStringLiteral("\u00A3")}, {"&cent;", QStringLiteral("\u00A2")},
        {"&reg;", QStringLiteral("\u00AE")},  {"&yen;", QStringLiteral("\u00A5")},
        {"&deg;", QStringLiteral("\u00B0")},  {"&trade;", QStringLiteral("\u2122")},
        {"&euro;", QStringLiteral("\u20AC")},
    };
    for (const auto& [entity, character] : entities)
        text.replace(QLatin1String(entity), character, Qt::CaseInsensitive);
}

QString pictureLink(const QString& tag, const QString& pageFileName) {
    const QString inner = tag.left(tag.size() - 1);
    const qsizetype s = inner.indexOf(QLatin1String("src=\""), 0, Qt::CaseInsensitive);
    const QString target = s < 0 ? pageFileName : quotedValue(inner, s + 5);
    const qsizetype a = inner.indexOf(QLatin1String("alt=\""), 0, Qt::CaseInsensitive);
    const QString label = a < 0 ? QStringLiteral("[IMAGE]")
                                : QStringLiteral("[IMAGE: ") + quotedValue(inner, a + 5) + QLatin1Char(']');
    return QStringLiteral(" <a href=\"%1\">%2</a> ").arg(target, label);
}

// Each picture tag becomes a link to the picture; every copy of a tag gets the link made
// from its first copy. The text is read once, left to right. A link whose source or
// label holds "<img" has its own picture tags replaced in turn, to a bounded depth, so
// no page can keep the work going; a tag without ">" ends it.
QString withPictureLinks(const QString& text, const QString& pageFileName, QHash<QString, QString>& linkOfTag,
                         int depth) {
    constexpr int kDeepestLink = 16;
    QString result;
    qsizetype done = 0;
    for (;;) {
        const qsizetype p = text.indexOf(QLatin1String("<img"), done, Qt::CaseInsensitive);
        const qsizetype g = p < 0 ? -1 : text.indexOf(QLatin1Char('>'), p);
        if (g < 0) break;
        const QString tag = text.mid(p, g + 1 - p);
        const QString key = tag.toCaseFolded();
        auto known = linkOfTag.constFind(key);
        if (known == linkOfTag.constEnd()) {
            QString link = pictureLink(tag, pageFileName);
            if (depth < kDeepestLink && link.contains(QLatin1String("<img"), Qt::CaseInsensitive))
                link = withPictureLinks(link, pageFileName, linkOfTag, depth + 1);
            known = linkOfTag.insert(key, link);
        }
        result += QStringView(text).mid(done, p - done);
        result += *known;
        done = g + 1;
    }
    if (done == 0) return text;
    result += QStringView(text).mid(done);
    return result;
}

void applyPictureLinks(QString& text, const QString& pageFileName) {
    QHash<QString, QString> linkOfTag;
    text = withPictureLinks(text, pageFileName, linkOfTag, 0);
}

std::optional<BodyColours> applyBodyTag(QString& text) {
    const qsizetype b = text.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    if (b < 0) return std::nullopt;
    const qsizetype g = text.indexOf(QLatin1Char('>'), b);
    if (g < 0) return std::nullopt;
    const QString tag = text.mid(b, g - b);
    BodyColours colours{Qt::white, Qt::black, QColor(0, 0, 153)};
    if (const qsizetype k = tag.indexOf(QLatin1String("bgcolor="), 0, Qt::CaseInsensitive); k >= 0)
        colours.background = colourFrom(tag, k + 10);
    if (const qsizetype k = tag.indexOf(QLatin1String("text="), 0, Qt::CaseInsensitive); k >= 0)
        colours.text = colourFrom(tag, k + 7);
    if (const qsizetype k = tag.indexOf(QLatin1String("link="), 0, Qt::CaseInsensitive); k >= 0)
        colours.link = colourFrom(tag, k + 7);
    text.remove(text.left(g + 1), Qt::CaseInsensitive);
    return colours;
}

}  // namespace

QString declaredCharset(const QByteArray& source) {
    const QString text = foldWhiteSpace(QString::fromLatin1(source));
    const qsizetype m = text.indexOf(QLatin1String("<meta http-equiv=\"content-type"), 0, Qt::CaseInsensitive);
    if (m < 0) return QStringLiteral("ISO-8859-1");
    const qsizetype c = text.indexOf(QLatin1String("charset="), m, Qt::CaseInsensitive);
    if (c < 0) return QStringLiteral("ISO-8859-1");
    QString name;
    for (qsizetype i = c + 8; i < text.size(); ++i) {
        const QChar character = text.at(i);
        if (QStringLiteral("\"'; />").contains(character)) break;
        name += character;
    }
    return name.isEmpty() ? QStringLiteral("ISO-8859-1") : name;
}

PreparedPage preparePage(const QByteArray& source, const QString& pageFileName) {
    PreparedPage page;
    QString text = UHPageEncoding(source, declaredCharset(source));
    text = foldWhiteSpace(text);
    text = ConvertAccents(text);
    applyLineBreaks(text);
    applyEntities(text);
    applyPictureLinks(text, pageFileName);
    page.colours = applyBodyTag(text);
    page.text = text;
    return page;
}

}  // namespace help

#include "PagePreparation.h"
#include "AccentConversion.h"
#include "HelpEncodings.h"
#include <QHash>
#include <iterator>

namespace help {
namespace {

// White space as the page markup knows it; a no-break space is a character, not a gap.
template <typename Character>
bool isMarkupSpace(Character c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\x0B' || c == '\f' || c == '\r';
}

// A run of two or more white-space characters, and a single line break, become one
// space; a single space or tab stays as it is. One pass, as large pages need; a page's
// bytes fold as its text does.
template <typename Text>
Text foldWhiteSpace(const Text& text) {
    Text folded(text.size(), Qt::Uninitialized);
    auto* out = folded.data();
    for (qsizetype i = 0; i < text.size();) {
        const auto c = text.at(i);
        qsizetype end = i + 1;
        if (isMarkupSpace(c))
            while (end < text.size() && isMarkupSpace(text.at(end))) ++end;
        *out++ = (end - i >= 2 || c == '\r' || c == '\n') ? decltype(c)(' ') : c;
        i = end;
    }
    folded.truncate(out - folded.constData());
    return folded;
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

// The markup a line break stands for, and what it becomes. One reading from left to right
// gives what replacing each kind in turn over the whole text gives: every kind begins with
// its own "<" (a white-space character before "<p>" goes with it), and no replacement
// makes a kind read later. An "<h" starts a new line; the "<hr>" rule is one of them.
struct LineBreak {
    QLatin1String markup;
    QString replacement;
};

const LineBreak* lineBreakAt(QStringView text) {
    static const LineBreak breaks[] = {
        {QLatin1String("<br>"), QStringLiteral("\n")},
        {QLatin1String("<p>"), QStringLiteral("\n")},
        {QLatin1String("</ul>"), QStringLiteral("\n")},
        {QLatin1String("</p>"), QStringLiteral("\n")},
        {QLatin1String("<li>"), QStringLiteral("\n    \u2022 ")},
        {QLatin1String("<hr>"), QLatin1Char('\n') + QString(35, QLatin1Char('_')) + QLatin1Char('\n')},
        {QLatin1String("<h"), QStringLiteral("\n<h")},
        {QLatin1String("</h1>"), QStringLiteral("</h1>\n")},
        {QLatin1String("</h2>"), QStringLiteral("</h2>\n")},
        {QLatin1String("</h3>"), QStringLiteral("</h3>\n")},
    };
    for (const LineBreak& lineBreak : breaks)
        if (text.startsWith(lineBreak.markup, Qt::CaseInsensitive)) return &lineBreak;
    return nullptr;
}

void applyLineBreaks(QString& text) {
    const QStringView source(text);
    QString result;
    result.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < source.size();) {
        const QChar c = source.at(i);
        if (isMarkupSpace(c) && source.mid(i + 1).startsWith(QLatin1String("<p>"), Qt::CaseInsensitive)) {
            result += QLatin1Char('\n');
            i += 4;
        } else if (const LineBreak* lineBreak = c == u'<' ? lineBreakAt(source.mid(i)) : nullptr) {
            result += lineBreak->replacement;
            i += lineBreak->markup.size();
        } else {
            result += c;
            ++i;
        }
    }
    text = result;
}

// Replaced in this order, each kind over the whole text: an "&" that "&amp;" gives is
// read again only by the kinds after it.
struct Entity {
    QLatin1String name;
    QChar character;
};
const Entity kEntities[] = {
    {QLatin1String("&quot;"), u'"'},     {QLatin1String("&amp;"), u'&'},      {QLatin1String("&nbsp;"), u' '},
    {QLatin1String("&copy;"), u'\u00A9'}, {QLatin1String("&pound;"), u'\u00A3'}, {QLatin1String("&cent;"), u'\u00A2'},
    {QLatin1String("&reg;"), u'\u00AE'},  {QLatin1String("&yen;"), u'\u00A5'},   {QLatin1String("&deg;"), u'\u00B0'},
    {QLatin1String("&trade;"), u'\u2122'}, {QLatin1String("&euro;"), u'\u20AC'},
};

// The first entity from `first` on whose name, less its "&", `text` starts with.
const Entity* entityAt(QStringView text, const Entity* first) {
    for (const Entity* entity = first; entity != std::end(kEntities); ++entity)
        if (text.startsWith(entity->name.mid(1), Qt::CaseInsensitive)) return entity;
    return nullptr;
}

void applyEntities(QString& text) {
    if (!text.contains(QLatin1Char('&'))) return;
    const QStringView source(text);
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < source.size();) {
        const QChar c = source.at(i++);
        const Entity* entity = c == u'&' ? entityAt(source.mid(i), std::begin(kEntities)) : nullptr;
        if (!entity) {
            result += c;
            continue;
        }
        i += entity->name.size() - 1;
        if (entity->character == u'&') {
            if (const Entity* later = entityAt(source.mid(i), entity + 1)) {
                entity = later;
                i += later->name.size() - 1;
            }
        }
        result += entity->character;
    }
    text = result;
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
    const QByteArray bytes = foldWhiteSpace(source);
    const QLatin1String text(bytes);
    const qsizetype m = text.indexOf(QLatin1String("<meta http-equiv=\"content-type"), 0, Qt::CaseInsensitive);
    if (m < 0) return QStringLiteral("ISO-8859-1");
    const qsizetype c = text.indexOf(QLatin1String("charset="), m, Qt::CaseInsensitive);
    if (c < 0) return QStringLiteral("ISO-8859-1");
    QString name;
    for (qsizetype i = c + 8; i < text.size(); ++i) {
        const QLatin1Char character = text.at(i);
        if (QLatin1String("\"'; />").contains(character)) break;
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

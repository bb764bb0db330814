#include "platform/files/TypedPath.h"
#include "platform/files/UserNames.h"
#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace platform::files {

namespace {

// What a message shows of a part of a name, in characters: the longest whole, and either end of a
// longer one.
constexpr qsizetype kLongestShownPart = 64;
constexpr qsizetype kShownPartEnd = 30;

// The home folder of `user` ("" for this user's), without a closing "/"; nothing where the
// system knows no such user.
std::optional<QString> typedHomeFolder(const QString& user) {
    std::optional<QString> home = user.isEmpty() ? QDir::homePath() : homeFolderOf(user);
    if (home && home->endsWith(QLatin1Char('/'))) home->chop(1);
    return home;
}

// Line breaks of every kind are named as one.
bool isLineBreak(char32_t c) { return c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == 0x85; }

bool isNoncharacter(char32_t c) { return (c >= 0xfdd0 && c <= 0xfdef) || (c & 0xfffe) == 0xfffe; }

// What hides itself or turns the text around it: every other character is written as typed, the
// joiners and direction marks that scripts are spelled with among them.
bool hidesOrReorders(char32_t c) {
    return QChar::category(c) == QChar::Other_Control || QChar::category(c) == QChar::Other_Surrogate ||
           c == 0x2028 || c == 0x2029 || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069) ||
           c == 0x200b || c == 0xfeff || isNoncharacter(c);
}

QString codeOf(char32_t c) {
    return QStringLiteral("U+%1").arg(QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

// What the character is, for those that have a name of their own.
QString nameOf(char32_t c) {
    switch (c) {
    case 0x2028: return QStringLiteral("a line separator");
    case 0x2029: return QStringLiteral("a paragraph separator");
    case 0x202a: return QStringLiteral("a left-to-right embedding");
    case 0x202b: return QStringLiteral("a right-to-left embedding");
    case 0x202c: return QStringLiteral("a pop directional formatting");
    case 0x202d: return QStringLiteral("a left-to-right override");
    case 0x202e: return QStringLiteral("a right-to-left override");
    case 0x2066: return QStringLiteral("a left-to-right isolate");
    case 0x2067: return QStringLiteral("a right-to-left isolate");
    case 0x2068: return QStringLiteral("a first strong isolate");
    case 0x2069: return QStringLiteral("a pop directional isolate");
    case 0x200b: return QStringLiteral("a zero-width space");
    case 0xfeff: return QStringLiteral("a zero-width no-break space");
    default: break;
    }
    if (isNoncharacter(c)) return QStringLiteral("a noncharacter");
    if (QChar::category(c) == QChar::Other_Surrogate) return QStringLiteral("half a character");
    return QStringLiteral("a control character");
}

QString inWords(char32_t c) {
    if (isLineBreak(c)) return QStringLiteral("a line break");
    if (c == U'\t') return QStringLiteral("a tab");
    return QStringLiteral("%1 (%2)").arg(nameOf(c), codeOf(c));
}

// Where such a character stands, in plain letters that do nothing to the text around them.
QList<char32_t> markerOf(char32_t c) {
    QList<char32_t> marker;
    for (const QChar letter : QLatin1Char('[') + codeOf(c) + QLatin1Char(']')) marker << letter.unicode();
    return marker;
}

bool turnsRightToLeft(char32_t c) {
    const QChar::Direction direction = QChar::direction(c);
    return direction == QChar::DirR || direction == QChar::DirAL;
}

// The code points of the name, a lone surrogate as itself.
QList<char32_t> codePoints(const QString& name) {
    QList<char32_t> points;
    for (qsizetype at = 0; at < name.size(); ++at) {
        const QChar c = name.at(at);
        if (c.isHighSurrogate() && at + 1 < name.size() && name.at(at + 1).isLowSurrogate()) {
            points << QChar::surrogateToUcs4(c, name.at(at + 1));
            ++at;
        } else {
            points << c.unicode();
        }
    }
    return points;
}

}  // namespace

bool holdsHidingOrReorderingCharacter(const QString& name) {
    const QList<char32_t> points = codePoints(name);
    return std::any_of(points.begin(), points.end(), hidesOrReorders);
}

QString hidingOrReorderingCharactersInWords(const QString& name) {
    QStringList words;
    for (const char32_t c : codePoints(name))
        if (hidesOrReorders(c) && !words.contains(inWords(c))) words << inWords(c);
    if (words.size() < 2) return words.value(0);
    const QString last = words.takeLast();
    return words.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

QString shownName(const QString& name) {
    QStringList parts;
    bool rightToLeft = false;
    for (const QString& part : name.split(QLatin1Char('/'))) {
        QList<char32_t> shown;
        for (const char32_t c : codePoints(part)) {
            if (hidesOrReorders(c)) shown << markerOf(c);
            else shown << c;
            rightToLeft = rightToLeft || turnsRightToLeft(c);
        }
        if (shown.size() > kLongestShownPart)
            shown = shown.first(kShownPartEnd) + QList<char32_t>{U'\u2026'} + shown.last(kShownPartEnd);
        parts << QString::fromUcs4(shown.constData(), shown.size());
    }
    const QString joined = parts.join(QLatin1Char('/'));
    // Isolated, so that a name in a script written from right to left keeps its own order and
    // leaves the message's around it as it is.
    return rightToLeft ? QChar(0x2068) + joined + QChar(0x2069) : joined;
}

QString shownPath(const QString& path) { return QDir::toNativeSeparators(shownName(path)); }

QString typedPath(const QString& typed) {
    if (typed.startsWith(QLatin1Char('~'))) {
        const qsizetype slash = typed.indexOf(QLatin1Char('/'));
        const QString user = typed.mid(1, slash < 0 ? -1 : slash - 1);
        if (const std::optional<QString> home = typedHomeFolder(user))
            return *home + (slash < 0 ? QStringLiteral("/") : typed.mid(slash));
    }
    if (typed.isEmpty() || !QDir::isRelativePath(typed)) return typed;
    return QDir::homePath() + QLatin1Char('/') + typed;
}

}  // namespace platform::files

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
bool isLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isUnwritten(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    default: return false;
    }
}

QString inWords(char32_t c) {
    if (isLineBreak(c)) return QStringLiteral("a line break");
    if (c == U'\t') return QStringLiteral("a tab");
    return QStringLiteral("the character U+%1")
        .arg(QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0')));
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

bool holdsUnwrittenCharacter(const QString& name) {
    const QList<char32_t> points = codePoints(name);
    return std::any_of(points.begin(), points.end(), isUnwritten);
}

QString unwrittenCharactersInWords(const QString& name) {
    QStringList words;
    for (const char32_t c : codePoints(name))
        if (isUnwritten(c) && !words.contains(inWords(c))) words << inWords(c);
    if (words.size() < 2) return words.value(0);
    const QString last = words.takeLast();
    return words.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

QString shownName(const QString& name) {
    QStringList parts;
    for (const QString& part : name.split(QLatin1Char('/'))) {
        QList<char32_t> shown;
        for (const char32_t c : codePoints(part))
            if (!isUnwritten(c)) shown << c;
        if (shown.size() > kLongestShownPart)
            shown = shown.first(kShownPartEnd) + QList<char32_t>{U'\u2026'} + shown.last(kShownPartEnd);
        parts << QString::fromUcs4(shown.constData(), shown.size());
    }
    return parts.join(QLatin1Char('/'));
}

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

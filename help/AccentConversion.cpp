#include "AccentConversion.h"
#include <algorithm>
#include <cstring>

namespace help {

const QList<AccentEntity>& accentEntities() {
    static const QList<AccentEntity> rows = {
        {"&Agrave;", u'À'}, {"&agrave;", u'à'}, {"&Aacute;", u'Á'}, {"&aacute;", u'á'},
        {"&Acirc;", u'Â'},  {"&acirc;", u'â'},  {"&Atilde;", u'Ã'}, {"&atilde;", u'ã'},
        {"&Auml;", u'Ä'},   {"&auml;", u'ä'},   {"&Aring;", u'Å'},  {"&aring;", u'å'},
        {"&Ccedil;", u'Ç'}, {"&ccedil;", u'ç'},
        {"&Egrave;", u'È'}, {"&egrave;", u'è'}, {"&Eacute;", u'É'}, {"&eacute;", u'é'},
        {"&Ecirc;", u'Ê'},  {"&ecirc;", u'ê'},  {"&Euml;", u'Ë'},   {"&euml;", u'ë'},
        {"&Igrave;", u'Ì'}, {"&igrave;", u'ì'}, {"&Iacute;", u'Í'}, {"&iacute;", u'í'},
        {"&Icirc;", u'Î'},  {"&icirc;", u'î'},  {"&Iuml;", u'Ï'},   {"&iuml;", u'ï'},
        {"&Ntilde;", u'Ñ'}, {"&ntilde;", u'ñ'},
        {"&Ograve;", u'Ò'}, {"&ograve;", u'ò'}, {"&Oacute;", u'Ó'}, {"&oacute;", u'ó'},
        {"&Ocirc;", u'Ô'},  {"&ocirc;", u'ô'},  {"&Otilde;", u'Õ'}, {"&otilde;", u'õ'},
        {"&Ouml;", u'Ö'},   {"&ouml;", u'ö'},
        {"&Ugrave;", u'Ù'}, {"&ugrave;", u'ù'}, {"&Uacute;", u'Ú'}, {"&uacute;", u'ú'},
        {"&Ucirc;", u'Û'},  {"&ucirc;", u'û'},  {"&Uuml;", u'Ü'},   {"&uuml;", u'ü'},
        // No Y with acute in the page character set: the plain letters stand in.
        {"&Yacute;", u'Y'}, {"&yacute;", u'y'}, {"&Yuml;", u'Ÿ'},   {"&yuml;", u'ÿ'},
        {"&szlig;", u'ß'},
    };
    return rows;
}

namespace {

// Length of the accent entity at `at` ("&" + letter + accent + ";" or "&szlig;"), 0 when
// none starts there. Letter case counts.
qsizetype entityLength(const QString& text, qsizetype at) {
    if (QStringView(text).mid(at, 7) == QLatin1String("&szlig;")) return 7;
    if (at + 1 >= text.size() || !QStringLiteral("aAcCeEiInNoOuUyY").contains(text.at(at + 1))) return 0;
    for (const char* accent : {"grave", "acute", "circ", "tilde", "uml", "ring", "cedil"}) {
        const QLatin1String name(accent);
        if (QStringView(text).mid(at + 2, name.size()) == name && at + 2 + name.size() < text.size()
            && text.at(at + 2 + name.size()) == QLatin1Char(';'))
            return 3 + name.size();
    }
    return 0;
}

}  // namespace

// Entities are replaced from left to right in place. A replacement can complete an
// entity that starts at most seven characters before it, so those are read again; the
// result is the same as searching the whole text anew after each replacement.
QString ConvertAccents(const QString& text) {
    constexpr qsizetype kLongestLead = 7;
    QString working = text;
    QChar* data = working.data();
    qsizetype written = 0;
    qsizetype read = 0;
    while (read < working.size()) {
        const qsizetype length = data[read] == QLatin1Char('&') ? entityLength(working, read) : 0;
        if (length == 0) {
            data[written++] = data[read++];
            continue;
        }
        const QStringView found = QStringView(working).mid(read, length);
        QString replacement;
        for (const AccentEntity& row : accentEntities()) {
            if (found == QLatin1String(row.entity)) {
                replacement = QString(QChar(row.character));
                break;
            }
        }
        // Move the last characters written back in front of the replacement and read on from them.
        const qsizetype back = std::min(kLongestLead, written);
        const qsizetype resume = read + length - replacement.size() - back;
        std::memmove(data + resume, data + written - back, size_t(back) * sizeof(QChar));
        if (!replacement.isEmpty()) data[resume + back] = replacement.at(0);
        written -= back;
        read = resume;
    }
    working.truncate(written);
    return working;
}

QString ConvertSearch(const QString& term) {
    QString working;
    working.reserve(term.size());
    for (const QChar character : term) {
        const AccentEntity* entity = nullptr;
        for (const AccentEntity& row : accentEntities()) {
            const bool plainLetterRow = row.character == u'Y' || row.character == u'y';
            if (!plainLetterRow && character == QChar(row.character)) {
                entity = &row;
                break;
            }
        }
        working += entity ? QString::fromLatin1(entity->entity) : QString(character);
    }
    return working;
}

}  // namespace help

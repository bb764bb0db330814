#include "AccentConversion.h"
#include <QRegularExpression>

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

QString ConvertAccents(const QString& text) {
    static const QRegularExpression entityPattern(
        QStringLiteral("&(a|A|c|C|e|E|i|I|n|N|o|O|u|U|y|Y)(grave|acute|circ|tilde|uml|ring|cedil);|&szlig;"));
    QString working = text;
    for (;;) {
        const QRegularExpressionMatch match = entityPattern.match(working);
        if (!match.hasMatch()) return working;
        const QString found = match.captured(0);
        QString replacement;
        for (const AccentEntity& row : accentEntities()) {
            if (found == QLatin1String(row.entity)) {
                replacement = QString(QChar(row.character));
                break;
            }
        }
        working.replace(match.capturedStart(0), match.capturedLength(0), replacement);
    }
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

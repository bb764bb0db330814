/*
 * Decides by pattern whether a select reads plain columns of a single table and, if so, slips
 * rowid in before its from clause. The text is not parsed: whatever the patterns do not recognise
 * gets an empty answer.
 */
#include "db/SelectWithRowid.h"
#include <QRegularExpression>

namespace db {
namespace {

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == '_'; }

// Asks for a word boundary on both sides, so fromEstimate or fromProject in a column list does not
// count as from.
bool keywordAt(const QString& sql, int at, QLatin1StringView word) {
    if (at > 0 && isWordChar(sql[at - 1])) return false;
    const int end = at + int(word.size());
    if (end > sql.size() || QStringView(sql).mid(at, word.size()).compare(word, Qt::CaseInsensitive) != 0)
        return false;
    return end == sql.size() || !isWordChar(sql[end]);
}

// Position of the first "from" outside quotes, brackets and parentheses; -1 when none.
int topLevelFrom(const QString& sql, int start) {
    int depth = 0;
    for (int i = start; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == '\'' || c == '"' || c == '`' || c == '[') {
            const QChar close = c == '[' ? QChar(']') : c;
            // Jumps to the closing mark. A doubled quote, as in 'it''s', ends one stretch and at
            // once opens the next.
            i = sql.indexOf(close, i + 1);
            if (i < 0) return -1;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (depth == 0 && keywordAt(sql, i, QLatin1StringView("from"))) {
            return i;
        }
    }
    return -1;
}

}  // namespace

QString selectWithRowid(const QString& sql) {
    static const QRegularExpression head(QStringLiteral("^\\s*select\\s+"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch select = head.match(sql);
    if (!select.hasMatch()) return {};
    const int from = topLevelFrom(sql, int(select.capturedEnd()));
    if (from < 0) return {};
    const QString list = sql.mid(select.capturedEnd(), from - select.capturedEnd());
    static const QRegularExpression plainList(QStringLiteral("^(?!\\s*(distinct|all)\\b)[^()]+$"),
                                              QRegularExpression::CaseInsensitiveOption);
    // Parentheses rule out count(*) and other calls; distinct is refused because an added rowid
    // would make every row different.
    if (!plainList.match(list).hasMatch()) return {};
    // One table name, then nothing, or a where / order by clause without another select.
    static const QRegularExpression oneTable(
        QStringLiteral("^from\\s+(\\[\\w+\\]|\"\\w+\"|`\\w+`|\\w+)\\s*"
                       "(?:$|;\\s*$|(?:where|order)\\b(?![\\s\\S]*\\bselect\\b))"),
        QRegularExpression::CaseInsensitiveOption);
    // An alias, a comma or a join after the table name ends here too.
    if (!oneTable.match(sql.mid(from)).hasMatch()) return {};
    // "select * from tblFica" becomes "select *, rowid from tblFica".
    return sql.left(from).trimmed() + QStringLiteral(", rowid ") + sql.mid(from);
}

}  // namespace db

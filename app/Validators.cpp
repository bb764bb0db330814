#include "Validators.h"
#include "platform/controls/Controls.h"

namespace app::universalMethods {
namespace {

// Only ASCII digits count; other scripts' digits are not numbers to the readers of these fields.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool allDigits(QStringView text) {
    for (QChar c : text)
        if (!isDigit(c)) return false;
    return true;
}

}  // namespace

bool validateDouble(const QString& text) {
    const qsizetype point = text.indexOf(u'.');
    if (point < 0) return allDigits(text);
    return allDigits(QStringView(text).left(point)) && allDigits(QStringView(text).mid(point + 1));
}

bool validateAmount(const QString& text) {
    if (validateDouble(text)) return true;
    const qsizetype point = text.indexOf(u'.');
    const QStringView whole = QStringView(text).left(point < 0 ? text.size() : point);
    if (point >= 0 && !allDigits(QStringView(text).mid(point + 1))) return false;
    // Groups of three after the first of one to three digits, which begins with 1-9: "1,000",
    // "12,345,678"; "0,500" is one half written with a decimal comma, never five hundred.
    const QList<QStringView> groups = whole.split(u',');
    if (groups.size() < 2 || groups[0].isEmpty() || groups[0].size() > 3 || groups[0].front() == u'0') return false;
    for (qsizetype index = 0; index < groups.size(); ++index)
        if (!allDigits(groups[index]) || (index > 0 && groups[index].size() != 3)) return false;
    return true;
}

bool validateTax(const QString& text) {
    qsizetype zeros = 0;
    while (zeros < text.size() && text[zeros] == u'0') ++zeros;
    if (zeros == 0) return false;
    QStringView rest = QStringView(text).mid(zeros);
    if (rest.startsWith(u'.')) rest = rest.mid(1);
    return rest.size() <= 8 && allDigits(rest);
}

bool validateInteger(const QString& text) { return !text.isEmpty() && allDigits(text); }

void markFieldValidity(platform::EditField* field, Validator validator) {
    const QString text = field->text();
    if (!validator(text) && !text.isEmpty()) {
        field->setBackColor(QColor(255, 0, 0));
        field->setFocus();
    } else {
        field->setBackColor(QColor(255, 255, 255));
    }
}

void markTypedFieldValidity(platform::EditField* field, Validator validator) {
    if (field->isModified())
        markFieldValidity(field, validator);
    else
        field->setBackColor(QColor(255, 255, 255));
}

}  // namespace app::universalMethods

#include "app/TypedNumber.h"

#include "app/Validators.h"
#include "platform/Conversions.h"

namespace app {

namespace {

// What its field shows white: the field's own check, or nothing typed.
bool hasNumberForm(const QString& text, NumberForm form) {
    if (text.isEmpty()) return true;
    return form == NumberForm::Rate ? universalMethods::validateTax(text) : universalMethods::validateDouble(text);
}

// Counted before reading: a run of digits too long for a double reads as 0.
qsizetype wholeDigits(const QString& text) {
    qsizetype digits = 0;
    bool leading = true;
    for (QChar c : text) {
        if (c == u'.') break;
        if (leading && c == u'0') continue;
        leading = false;
        ++digits;
    }
    return digits;
}

}  // namespace

QString largestAmountText() { return platform::Format(kLargestAmount, "#,###,##0.00"); }

TypedNumber readTypedNumber(const QString& text, NumberForm form) {
    using Verdict = TypedNumber::Verdict;
    if (!hasNumberForm(text, form)) return {Verdict::NotANumber, 0};
    constexpr qsizetype kLargestWholeDigits = 9;
    if (wholeDigits(text) > kLargestWholeDigits) return {Verdict::TooLarge, 0};
    const double value = platform::CDbl(text);
    if (value > kLargestAmount) return {Verdict::TooLarge, 0};
    return {Verdict::Accepted, value};
}

QString refusalOf(const TypedNumber& number, NumberForm form, const QString& field) {
    switch (number.verdict) {
    case TypedNumber::Verdict::Accepted: return {};
    case TypedNumber::Verdict::NotANumber:
        return form == NumberForm::Rate ? QStringLiteral("Please enter the %1 as a fraction, such as 0.06.").arg(field)
                                        : QStringLiteral("Please enter the %1 as a number.").arg(field);
    case TypedNumber::Verdict::TooLarge:
        return QStringLiteral("Please enter a %1 of at most %2.").arg(field, largestAmountText());
    }
    return {};
}

}  // namespace app

#include "app/TypedNumber.h"

#include "app/Validators.h"
#include "platform/Conversions.h"
#include "platform/Messages.h"

namespace app {

namespace {

// What its field shows white: the field's own check, or nothing typed.
bool hasNumberForm(const QString& text, NumberForm form) {
    if (text.isEmpty() || form == NumberForm::Leading) return true;
    return form == NumberForm::Rate ? universalMethods::validateTax(text) : universalMethods::validateDouble(text);
}

}  // namespace

QString largestAmountText() { return platform::Format(kLargestAmount, "#,###,##0.00"); }

TypedNumber readTypedNumber(const QString& text, NumberForm form) {
    using Verdict = TypedNumber::Verdict;
    if (!hasNumberForm(text, form)) return {Verdict::NotANumber, {}};
    const std::optional<platform::Decimal> figure = platform::CDec(text);
    if (!figure) return {Verdict::TooLarge, {}};
    if (form != NumberForm::Leading && *figure > platform::Decimal::ofStored(kLargestAmount))
        return {Verdict::TooLarge, {}};
    return {Verdict::Accepted, *figure};
}

QString refusalOf(const TypedNumber& number, NumberForm form, const QString& field) {
    switch (number.verdict) {
    case TypedNumber::Verdict::Accepted: return {};
    case TypedNumber::Verdict::NotANumber:
        return form == NumberForm::Rate ? QStringLiteral("Please enter the %1 as a fraction, such as 0.06.").arg(field)
                                        : QStringLiteral("Please enter the %1 as a number.").arg(field);
    case TypedNumber::Verdict::TooLarge:
        // The largest double is some 1.8 * 10^308: every figure of 308 whole digits fits it.
        return QStringLiteral("Please enter a %1 of at most %2.")
            .arg(field, form == NumberForm::Leading ? QStringLiteral("308 digits before the point")
                                                    : largestAmountText());
    }
    return {};
}

std::optional<platform::Decimal> typedFigure(const QString& text, const QString& field) {
    const TypedNumber number = readTypedNumber(text, NumberForm::Leading);
    if (number.accepted()) return number.figure;
    platform::MsgBox(refusalOf(number, NumberForm::Leading, field));
    return std::nullopt;
}

}  // namespace app

/*
 * Judges the text of a number field and words the refusal when it does not pass. typedFigure is
 * the full path: readTypedNumber gives a verdict without showing anything, refusalOf turns a
 * refusal into a sentence, and the message box shows it. The form is checked before the
 * conversion, so a text that then fails to convert can be reported as too large.
 */
#include "app/TypedNumber.h"

#include "app/Validators.h"
#include "platform/Conversions.h"
#include "platform/Messages.h"

namespace app {

namespace {

using Verdict = TypedNumber::Verdict;

// What its field reads: what the field's own check passes, or nothing typed, which is 0.
bool hasNumberForm(const QString& text, NumberForm form) {
    // validateTax fails the empty text, so it has to pass here for an empty rate to read as 0.
    if (text.isEmpty()) return true;
    return form == NumberForm::Rate ? universalMethods::validateTax(text) : universalMethods::validateAmount(text);
}

// How a figure of the form is written, to follow "Please enter it ".
QString howWritten(NumberForm form) {
    return form == NumberForm::Rate ? QStringLiteral("as a fraction, such as 0.06.")
                                    : QStringLiteral("in digits with at most one point, such as 12.5.");
}

}  // namespace

QString largestAmountText() { return platform::Format(kLargestAmount, "#,###,##0.00"); }

TypedNumber readTypedNumber(const QString& text, NumberForm form, EmptyField empty) {
    // Tested first, because hasNumberForm lets the empty text through.
    if (text.isEmpty() && empty == EmptyField::NoFigure) return {Verdict::Missing, {}};
    if (!hasNumberForm(text, form)) return {Verdict::NotANumber, {}};
    // Digits and grouping commas: CDec has no decimal for them only past the largest double.
    const std::optional<platform::Decimal> figure = platform::CDec(text);
    if (!figure || *figure > platform::Decimal::ofStored(kLargestAmount)) return {Verdict::TooLarge, {}};
    // The sign test lets 0 itself pass, while "0.00000000005" is refused. Rates do not get this
    // far down: with at most eight digits after the zeros, the smallest is 0.00000001.
    if (figure->sign() != 0 && *figure < *platform::Decimal::ofDecimalText(kSmallestFigureText))
        return {Verdict::TooSmall, {}};
    return {Verdict::Accepted, *figure};
}

QString refusalOf(const TypedNumber& number, NumberForm form, const QString& field) {
    switch (number.verdict) {
    case Verdict::Accepted: return {};
    case Verdict::NotANumber: return QStringLiteral("Please enter the %1 %2").arg(field, howWritten(form));
    case Verdict::Missing:
        return QStringLiteral("The %1 is missing. Please enter it %2").arg(field, howWritten(form));
    case Verdict::TooLarge: return QStringLiteral("Please enter a %1 of at most %2.").arg(field, largestAmountText());
    case Verdict::TooSmall:
        return QStringLiteral("Please enter a %1 of at least %2, or 0.")
            .arg(field, QString::fromUtf8(kSmallestFigureText));
    }
    return {};
}

std::optional<platform::Decimal> typedFigure(const QString& text, NumberForm form, const QString& field,
                                             EmptyField empty) {
    const TypedNumber number = readTypedNumber(text, form, empty);
    if (number.accepted()) return number.figure;
    platform::MsgBox(refusalOf(number, form, field));
    return std::nullopt;
}

}  // namespace app

#pragma once
// What a typed number stands for, read one way for every field whose number is stored: a
// document line's price, quantity, discount and tax rate, a payment's amount, the cost, price and
// stock of the catalogue's forms, a customer's tax rate and the hourly and billing rates. It is
// read as the decimal typed (platform::CDec), judged as typed, and stored as the double nearest
// it. A text the field's own check marks red is refused, never read as whatever number it starts
// with, where the field refuses such texts.
#include "platform/Decimal.h"
#include <QString>
#include <optional>

namespace app {

// The largest number a document's or a payment's field, and a line made of them, may come to:
// what a money cell shows in full.
inline constexpr double kLargestAmount = 999999999.99;
// kLargestAmount as money: "999,999,999.99".
QString largestAmountText();

enum class NumberForm {
    Decimal,  // digits with at most one point, as validateDouble accepts them: "12.5"; at most kLargestAmount
    Rate,     // a fraction with a leading zero, as validateTax accepts it: "0.0825"; at most kLargestAmount
    Leading,  // any text, for the number it starts with as CDbl reads it ("12abc" is 12, "1e3" is 1000):
              // the fields that mark a text red but keep it; at most the largest double
};

struct TypedNumber {
    enum class Verdict { Accepted, NotANumber, TooLarge };
    Verdict verdict = Verdict::Accepted;
    platform::Decimal figure;  // the number as typed, when accepted; the empty text and a lone point are 0
    bool accepted() const { return verdict == Verdict::Accepted; }
    // What the database keeps of it: the double nearest it, which holds some 17 significant digits.
    double stored() const { return figure.nearestDouble(); }
};

TypedNumber readTypedNumber(const QString& text, NumberForm form);

// What tells a person that `number` is refused, naming its field ("price"): "Please enter the
// price as a number.", "Please enter a price of at most 999,999,999.99." or, past the largest
// double, "Please enter a price of at most 308 digits before the point."; empty when accepted.
QString refusalOf(const TypedNumber& number, NumberForm form, const QString& field);

// The number typed into a field that keeps what is typed (NumberForm::Leading); nothing, after
// the message that refuses it by the name `field`, past the largest double.
std::optional<platform::Decimal> typedFigure(const QString& text, const QString& field);

}  // namespace app

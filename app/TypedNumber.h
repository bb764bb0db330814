#pragma once
// What a typed number stands for, read one way for every field whose number is stored: a
// document line's price, quantity, discount and tax rate, and a payment's amount. A text the
// field's own check marks red is refused, never read as whatever number it starts with.
#include <QString>

namespace app {

// The largest number such a field, and a line made of them, may come to: what a money cell
// shows in full.
inline constexpr double kLargestAmount = 999999999.99;
// kLargestAmount as money: "999,999,999.99".
QString largestAmountText();

enum class NumberForm {
    Decimal,  // digits with at most one point, as validateDouble accepts them: "12.5"
    Rate,     // a fraction with a leading zero, as validateTax accepts it: "0.0825"
};

struct TypedNumber {
    enum class Verdict { Accepted, NotANumber, TooLarge };
    Verdict verdict = Verdict::Accepted;
    double value = 0;  // the number when accepted; the empty text and a lone point are 0
    bool accepted() const { return verdict == Verdict::Accepted; }
};

TypedNumber readTypedNumber(const QString& text, NumberForm form);

// What tells a person that `number` is refused, naming its field ("price"): "Please enter the
// price as a number." or "Please enter a price of at most 999,999,999.99."; empty when accepted.
QString refusalOf(const TypedNumber& number, NumberForm form, const QString& field);

}  // namespace app

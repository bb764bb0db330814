#pragma once
// What a typed number stands for, read one way for every field whose number is stored: a
// document line's price, quantity, discount and tax rate, a payment's amount, the cost, price and
// stock of the catalogue's forms, a customer's tax rate and the hourly and billing rates. A text
// the field's own check marks red is refused with a message that says how to write it; any other
// is read as the decimal typed, grouping commas dropped (platform::CDec), judged as typed, and
// stored as the double nearest it.
#include "platform/Decimal.h"
#include <QString>
#include <optional>

namespace app {

// The largest number a figure field may hold, and a document line made of them may come to:
// what a money cell shows in full.
inline constexpr double kLargestAmount = 999999999.99;
// kLargestAmount as money: "999,999,999.99".
QString largestAmountText();
// The smallest figure other than 0 a field takes: one of ten decimals, as a price or a rate is
// still shown and printed in a sensible width.
inline constexpr const char* kSmallestFigureText = "0.0000000001";

enum class NumberForm {
    Decimal,  // digits with at most one point, maybe grouped, as validateAmount accepts them: "12.5", "1,000.00"
    Rate,     // a fraction with a leading zero, as validateTax accepts it: "0.0825"
};

// What an empty field stands for: 0 (an opening stock left empty), or no figure at all (a
// count erased from a stock loaded, which is refused as missing).
enum class EmptyField {
    Zero,
    NoFigure,
};

struct TypedNumber {
    enum class Verdict {
        Accepted,
        NotANumber,  // the field's check marks it red
        Missing,     // empty where that is no figure
        TooLarge,    // more than kLargestAmount
        TooSmall,    // other than 0, but less than kSmallestFigureText
    };
    Verdict verdict = Verdict::Accepted;
    platform::Decimal figure;  // the number as typed, when accepted; a lone point is 0, and the empty text where taken
    bool accepted() const { return verdict == Verdict::Accepted; }
    // What the database keeps of it: the double nearest it, which holds some 17 significant digits.
    double stored() const { return figure.nearestDouble(); }
};

TypedNumber readTypedNumber(const QString& text, NumberForm form, EmptyField empty = EmptyField::Zero);

// What tells a person that `number` is refused, naming its field ("price"): "Please enter the
// price in digits with at most one point, such as 12.5.", "Please enter a price of at most
// 999,999,999.99.", "The count in stock is missing. ..." and so on; empty when accepted.
QString refusalOf(const TypedNumber& number, NumberForm form, const QString& field);

// The number typed into a field; nothing, after the message that refuses it by the name `field`.
std::optional<platform::Decimal> typedFigure(const QString& text, NumberForm form, const QString& field,
                                             EmptyField empty = EmptyField::Zero);

}  // namespace app

#pragma once
// The checks behind every numeric entry field, and the colouring that shows their verdict.
#include <QString>

namespace platform {
class EditField;
}

namespace app::universalMethods {

using Validator = bool (*)(const QString& text);

// Digits with at most one point anywhere; the empty text and a lone point pass.
bool validateDouble(const QString& text);
// As validateDouble, or a whole part grouped in threes by commas, as every amount is shown
// ("1,000.00", "12,345"; its first group begins with 1-9): the figure fields whose number is
// stored (app/TypedNumber.h).
bool validateAmount(const QString& text);
// One or more zeros, at most one point, then at most eight digits ("0.0825", "012").
bool validateTax(const QString& text);
// One or more digits and nothing else.
bool validateInteger(const QString& text);

// What every numeric field does when its text changes: a non-empty text that fails
// `validator` turns the field red and gives it the focus; anything else is white.
void markFieldValidity(platform::EditField* field, Validator validator);
// The same for a field the program also fills with a figure no one may type (a stock below 0,
// loaded): only a text a person changed is judged; the program's own figure is white.
void markTypedFieldValidity(platform::EditField* field, Validator validator);

}  // namespace app::universalMethods

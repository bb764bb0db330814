#pragma once
// Of a card number only its last four digits are kept, and shown masked.
#include <QString>

namespace payments {

// The last four digits of a typed or stored number (fewer when it has fewer).
QString lastFourDigits(const QString& number);
// "•••• 1234" for a stored number, whatever it holds; "" for none.
QString maskedCardNumber(const QString& stored);
// Whether `text` is a masked number as maskedCardNumber writes it.
bool isMaskedCardNumber(const QString& text);

}  // namespace payments

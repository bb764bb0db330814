/*
 * Cuts card numbers down to their last digits, writes them masked and recognises that masked form
 * again.
 */
#include "CardNumber.h"
#include <QRegularExpression>

namespace payments {

namespace {

const QString kMask = QStringLiteral("\u2022\u2022\u2022\u2022 ");

}  // namespace

QString lastFourDigits(const QString& number) {
    QString digits;
    for (const QChar c : number)
        if (c >= u'0' && c <= u'9') digits += c;
    // Separators are already gone, so "12-34 56" gives "3456".
    return digits.right(4);
}

QString maskedCardNumber(const QString& stored) {
    const QString lastFour = lastFourDigits(stored);
    return lastFour.isEmpty() ? QString() : kMask + lastFour;
}

bool isMaskedCardNumber(const QString& text) {
    // Compiled once and reused by later calls.
    static const QRegularExpression masked(QStringLiteral("^\u2022{4} \\d{1,4}$"));
    return masked.match(text).hasMatch();
}

}  // namespace payments

#pragma once
// The rows of tblPayments, one per payment received against an invoice, and the paid state
// they give the invoice: its header and every one of its lines carry "Paid" or "Open". Plain
// reads and writes over the caller's connection; writes that belong together run inside the
// caller's transaction.
#include "platform/Decimal.h"
#include <QDateTime>
#include <QString>
#include <QVector>
#include <optional>

namespace db {
class Connection;
}

namespace payments {

extern const char* const kCash;    // "Cash"
extern const char* const kCheck;   // "Check"
extern const char* const kCredit;  // "Credit"

struct Payment {
    long long paymentId = 0;
    long long invoiceNumber = 0;
    QDateTime date;
    double amount = 0;
    QString type;  // kCash, kCheck or kCredit
    QString checkNumber;
    QString cardNumber;  // as stored: the last four digits (older data may hold more)
    QString cardExpiry;
};

// The payments of an invoice in paymentID order.
QVector<Payment> paymentsOf(db::Connection& connection, long long invoiceNumber);
// Payment `paymentId` when it belongs to invoice `invoiceNumber`.
std::optional<Payment> paymentOf(db::Connection& connection, long long invoiceNumber, long long paymentId);
// The exact sum of an invoice's payments; 0 without any.
platform::Decimal paymentSum(db::Connection& connection, long long invoiceNumber);

// Stores payment.invoiceNumber's new payment keyed MAX(paymentID) + 1 over every invoice; the
// check number only for a check, the card's last four digits and expiry only for a card.
// Returns the key, or nothing when the write failed.
std::optional<long long> insertPayment(db::Connection& connection, const Payment& payment);
// Rewrites the date, amount, type and the details of payment.paymentId of
// payment.invoiceNumber, by the same rule of type as insertPayment. False when the payment is
// not there or the write failed.
bool updatePayment(db::Connection& connection, const Payment& payment);
// Deletes payment `paymentId` of invoice `invoiceNumber`; any other key deletes nothing.
bool deletePayment(db::Connection& connection, long long invoiceNumber, long long paymentId);

// The status word of the invoice's header; "" when there is no such invoice.
QString invoiceStatus(db::Connection& connection, long long invoiceNumber);

enum class PaidState {
    Paid,  // the payments reach the invoice amount
    Open,  // they fall short of it
    Void,  // a void invoice keeps its status whatever its payments
};

// Derives the invoice's state from its payments against its `amount`, compared in cents, and
// writes "Paid" or "Open" into its header and lines; `paidDate`, when given, becomes the
// date of a paid invoice. A "Void" invoice is not written. Nothing when the invoice is not
// stored or a write failed.
std::optional<PaidState> sumPayments(db::Connection& connection, long long invoiceNumber,
                                     const platform::Decimal& amount, const std::optional<QDateTime>& paidDate);

}  // namespace payments

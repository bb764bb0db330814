/*
 * Moves payments between tblPayments and the Payment struct, and derives an invoice's status from
 * them. Insert and update share writeColumns, so both keep the same details for a type. Single
 * payments are looked up by payment and invoice key together, so a key from another invoice finds
 * nothing. sumPayments adds up the stored rows, so it has to run after the payment change and over
 * the same connection.
 */
#include "PaymentRows.h"
#include "CardNumber.h"
#include "db/Database.h"
#include "db/DocumentArithmetic.h"

namespace payments {

// These words are stored in paymentType and compared with it, so changing one would leave existing
// rows unmatched.
const char* const kCash = "Cash";
const char* const kCheck = "Check";
const char* const kCredit = "Credit";

namespace {

const QString kPaid = QStringLiteral("Paid");
const QString kOpen = QStringLiteral("Open");
const QString kVoid = QStringLiteral("Void");

// Reads the row the record set stands on, so callers test eof() first.
Payment paymentFrom(const db::RecordSet& row) {
    Payment payment;
    payment.paymentId = row.field("paymentID").int64Value();
    payment.invoiceNumber = row.field("invoiceNumber").int64Value();
    payment.date = row.field("paymentDate").dateValue();
    payment.amount = row.field("paymentAmount").doubleValue();
    payment.type = row.field("paymentType").stringValue();
    payment.checkNumber = row.field("paymentCheck").stringValue();
    payment.cardNumber = row.field("paymentCredit").stringValue();
    payment.cardExpiry = row.field("paymentCreditExp").stringValue();
    return payment;
}

// A payment keeps the details of its own type only: a cash payment none, a check its
// number, a card the last four digits of its number and its expiry.
template <class Row> void writeColumns(Row&& row, const Payment& payment) {
    // A type that is neither word leaves all three detail columns empty. They are written empty
    // and not skipped, so a check payment changed to cash loses its old check number.
    const bool check = payment.type == QLatin1String(kCheck);
    const bool card = payment.type == QLatin1String(kCredit);
    row("paymentDate", payment.date);
    row("paymentAmount", payment.amount);
    row("paymentType", payment.type);
    row("paymentCheck", check ? payment.checkNumber : QString());
    // This also strips the mask: a loaded card shown as four bullets and 1234 is saved as 1234
    // again.
    row("paymentCredit", card ? lastFourDigits(payment.cardNumber) : QString());
    row("paymentCreditExp", card ? payment.cardExpiry : QString());
}

// The parameters take the invoice first, but the query binds the payment first.
db::RecordSet selectPayment(db::Connection& connection, long long invoiceNumber, long long paymentId) {
    return connection.select("select * from tblPayments where paymentID = ? and invoiceNumber = ?",
                             {paymentId, invoiceNumber});
}

}  // namespace

QVector<Payment> paymentsOf(db::Connection& connection, long long invoiceNumber) {
    QVector<Payment> payments;
    for (db::RecordSet rows = connection.select(
             "select * from tblPayments where invoiceNumber = ? order by paymentID", {invoiceNumber});
         !rows.eof(); rows.moveNext())
        payments.append(paymentFrom(rows));
    return payments;
}

std::optional<Payment> paymentOf(db::Connection& connection, long long invoiceNumber, long long paymentId) {
    const db::RecordSet row = selectPayment(connection, invoiceNumber, paymentId);
    if (row.eof()) return std::nullopt;
    return paymentFrom(row);
}

platform::Decimal paymentSum(db::Connection& connection, long long invoiceNumber) {
    return connection.scalarDecimal("select exactSum(paymentAmount) from tblPayments where invoiceNumber = ?",
                                  {invoiceNumber});
}

std::optional<long long> insertPayment(db::Connection& connection, const Payment& payment) {
    // The key is taken before the row exists, so both steps belong in one transaction, or another
    // writer could take the same key.
    const long long paymentId = connection.nextKey("tblPayments", "paymentID");
    db::Record record;
    record.integerColumn("paymentID", paymentId);
    record.integerColumn("invoiceNumber", payment.invoiceNumber);
    writeColumns([&record](const char* column, const QVariant& value) { record.set(column, value); }, payment);
    if (!connection.insertRecord("tblPayments", record)) return std::nullopt;
    return paymentId;
}

bool updatePayment(db::Connection& connection, const Payment& payment) {
    db::RecordSet row = selectPayment(connection, payment.invoiceNumber, payment.paymentId);
    if (row.eof()) return false;
    row.edit();
    writeColumns([&row](const char* column, const QVariant& value) { row.setField(column, value); }, payment);
    return row.update();
}

bool deletePayment(db::Connection& connection, long long invoiceNumber, long long paymentId) {
    db::RecordSet row = selectPayment(connection, invoiceNumber, paymentId);
    // A payment already gone counts as deleted, so the caller goes on to derive the status.
    return row.eof() || row.deleteRecord();
}

QString invoiceStatus(db::Connection& connection, long long invoiceNumber) {
    return connection.select("select status from tblInvoices where invoiceNumber = ?", {invoiceNumber})
        .field("status")
        .stringValue();
}

std::optional<PaidState> sumPayments(db::Connection& connection, long long invoiceNumber,
                                     const platform::Decimal& amount, const std::optional<QDateTime>& paidDate) {
    db::RecordSet header = connection.select("select * from tblInvoices where invoiceNumber = ?", {invoiceNumber});
    if (header.eof()) return std::nullopt;
    // Tested before any write, so that payments cannot turn a void invoice into a paid or open
    // one.
    if (header.field("status").stringValue() == kVoid) return PaidState::Void;

    const bool paid = db::paidInFull(amount, paymentSum(connection, invoiceNumber));
    const QString status = paid ? kPaid : kOpen;
    header.edit();
    header.setField("status", status);
    // An invoice that falls back to "Open" keeps the date it has; its earlier date is not
    // restored.
    if (paid && paidDate) header.setField("invoiceDate", *paidDate);
    if (!header.update()) return std::nullopt;
    for (db::RecordSet lines = connection.select("select * from tblInvoiceItems where invoiceNumber = ?", {invoiceNumber});
         !lines.eof(); lines.moveNext()) {
        lines.edit();
        lines.setField("status", status);
        // The header and some lines may already be changed here, so the caller must roll back when
        // it gets nothing.
        if (!lines.update()) return std::nullopt;
    }
    return paid ? PaidState::Paid : PaidState::Open;
}

}  // namespace payments

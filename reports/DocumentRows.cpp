#include "reports/DocumentRows.h"
#include "db/Database.h"
#include "platform/controls/ValueRow.h"
#include "reports/DocumentTotals.h"
#include "reports/ReportStatements.h"
#include "reports/ReportText.h"
#include <vector>

namespace reports {

const DocumentList kEveryInvoice{kInvoiceRows, kInvoiceTotals, kInvoiceLineNumbers, false};
const DocumentList kFewInvoices{kInvoiceRows, kInvoiceTotalsOfStatus, kInvoiceLineNumbers, true};
const DocumentList kEveryEstimate{kEstimateRows, kEstimateTotals, kEstimateLineNumbers, false};

namespace {

QHash<long long, QString> customerNames(db::Connection& connection) {
    QHash<long long, QString> names;
    connection.forEachRow(kCustomerNames, {}, [&names](const db::RowReader& customer) {
        names.insert(customer.field(0).int64Value(), customer.field(1).stringValue());
    });
    return names;
}

// The few texts that thousands of rows repeat (a status): each is made once and shared.
class RepeatedTexts {
public:
    QString text(const db::RowReader& row, int position) {
        const QByteArrayView bytes = row.text(position);
        if (bytes.isNull()) return row.field(position).stringValue();
        for (const auto& [utf8, text] : texts_)
            if (utf8 == bytes) return text;
        const QString text = QString::fromUtf8(bytes);
        if (texts_.size() < kKept) texts_.emplace_back(bytes.toByteArray(), text);
        return text;
    }
private:
    static constexpr std::size_t kKept = 16;
    std::vector<std::pair<QByteArray, QString>> texts_;
};

// The documents' rows, in number order, their totals NULL; a customer's name is one text shared
// by its rows.
struct NumberedRows {
    QList<QVariantList> rows;
    std::vector<long long> numbers;  // of the rows, for the totals to find theirs
};

NumberedRows documents(db::Connection& connection, const char* statement, const QVariant& status) {
    const QHash<long long, QString> names = customerNames(connection);
    RepeatedTexts statuses;
    NumberedRows documents;
    connection.forEachRow(QString::fromUtf8(statement), {status}, [&](const db::RowReader& document) {
        // As a join on the key: a customer key that is no stored integer names no customer.
        const std::optional<long long> customer = document.key(2);
        if (!customer) return;
        const auto name = names.constFind(*customer);
        if (name == names.cend()) return;
        // The document's number is its table's integer key.
        const long long number = document.key(0).value_or(0);
        documents.rows.append(
            platform::valueRow(number, dayValue(document.day(1)), *name, QVariant(), statuses.text(document, 3)));
        documents.numbers.push_back(number);
    });
    return documents;
}

// Both come in number order, so each total finds its row by walking on.
void mergeTotals(const std::vector<NumberedTotal>& totals, NumberedRows& documents) {
    std::size_t row = 0;
    const std::vector<long long>& numbers = documents.numbers;
    for (const NumberedTotal& total : totals) {
        while (row < numbers.size() && numbers[row] < total.number) ++row;
        if (row < numbers.size() && numbers[row] == total.number)
            documents.rows[qsizetype(row)][kDocumentTotalColumn] = total.total;
    }
}

}  // namespace

QList<QVariantList> documentRows(db::Connection& connection, const DocumentList& list, const QVariant& status) {
    DocumentTotals totals(connection, list, status);
    NumberedRows rows = documents(connection, list.documents, status);
    mergeTotals(totals.take(), rows);
    return std::move(rows.rows);
}

}  // namespace reports

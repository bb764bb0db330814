#include "reports/DocumentRows.h"
#include "db/Database.h"
#include "reports/DocumentTotals.h"
#include "reports/ReportStatements.h"
#include <QHash>

namespace reports {

const DocumentList kEveryInvoice{kInvoiceRows, kInvoiceTotals, kInvoiceLineNumbers, false};
const DocumentList kFewInvoices{kInvoiceRows, kInvoiceTotalsOfStatus, kInvoiceLineNumbers, true};
const DocumentList kEveryEstimate{kEstimateRows, kEstimateTotals, kEstimateLineNumbers, false};

namespace {

// Every customer's name once, and where to find it by the customer's key.
struct CustomerNames {
    QStringList names;
    QHash<long long, qint32> places;
};

CustomerNames customerNames(db::Connection& connection) {
    CustomerNames customers;
    connection.forEachRow(kCustomerNames, {}, [&customers](const db::RowReader& customer) {
        customers.places.insert(customer.field(0).int64Value(), qint32(customers.names.size()));
        customers.names.append(customer.field(1).stringValue());
    });
    return customers;
}

// The few texts that thousands of rows repeat (a status): each is made once, and the rows share
// it by its place.
class RepeatedTexts {
public:
    qint32 place(const db::RowReader& row, int position) {
        const QByteArrayView bytes = row.text(position);
        if (bytes.isNull()) return add(row.field(position).stringValue());
        for (const auto& [utf8, place] : kept_)
            if (utf8 == bytes) return place;
        const qint32 place = add(QString::fromUtf8(bytes));
        if (kept_.size() < kKept) kept_.emplace_back(bytes.toByteArray(), place);
        return place;
    }
    QStringList texts() && { return std::move(texts_); }

private:
    qint32 add(const QString& text) {
        texts_.append(text);
        return qint32(texts_.size() - 1);
    }
    static constexpr std::size_t kKept = 16;
    std::vector<std::pair<QByteArray, qint32>> kept_;
    QStringList texts_;
};

struct DocumentCells {
    std::vector<qint64> numbers;
    std::vector<QDate> days;
    std::vector<qint32> customers;
    std::vector<qint32> statuses;
};

}  // namespace

DocumentColumns documentColumns(db::Connection& connection, const DocumentList& list, const QVariant& status) {
    DocumentTotals totals(connection, list, status);
    CustomerNames customers = customerNames(connection);
    RepeatedTexts statuses;
    DocumentCells cells;
    connection.forEachRow(QString::fromUtf8(list.documents), {status}, [&](const db::RowReader& document) {
        // As a join on the key: a customer key that is no stored integer names no customer.
        const std::optional<long long> customer = document.key(2);
        if (!customer) return;
        const auto name = customers.places.constFind(*customer);
        if (name == customers.places.cend()) return;
        // The document's number is its table's integer key.
        cells.numbers.push_back(document.key(0).value_or(0));
        cells.days.push_back(document.day(1));
        cells.customers.push_back(*name);
        cells.statuses.push_back(statuses.place(document, 3));
    });

    // Both come in number order, so each total finds its row by walking on.
    DocumentColumns documents;
    std::vector<std::optional<platform::Decimal>> amounts(cells.numbers.size());
    std::size_t row = 0;
    for (const NumberedTotal& total : totals.take()) {
        while (row < cells.numbers.size() && cells.numbers[row] < total.number) ++row;
        if (row < cells.numbers.size() && cells.numbers[row] == total.number) {
            amounts[row] = total.total;
            documents.shownSum.add(total.total);
        }
    }
    documents.columns.push_back(platform::ListColumn::ofKeys(std::move(cells.numbers)));
    documents.columns.push_back(platform::ListColumn::ofDays(std::move(cells.days)));
    documents.columns.push_back(platform::ListColumn::ofSharedTexts(std::move(customers.names), std::move(cells.customers)));
    documents.columns.push_back(platform::ListColumn::ofDecimals(std::move(amounts)));
    documents.columns.push_back(platform::ListColumn::ofSharedTexts(std::move(statuses).texts(), std::move(cells.statuses)));
    return documents;
}

}  // namespace reports

#include "reports/DocumentRows.h"
#include "db/Database.h"
#include "db/ReadingLater.h"
#include "reports/ReadingSource.h"
#include "reports/ReportStatements.h"
#include <algorithm>

namespace reports {

const DocumentList kEveryInvoice{kInvoiceKeys, kInvoiceRows, kInvoiceTotals, false};
const DocumentList kFewInvoices{kInvoiceKeys, kInvoiceRows, kInvoiceTotalsOfStatus, true};
const DocumentList kEveryEstimate{kEstimateKeys, kEstimateRows, kEstimateTotals, false};

namespace {

class DocumentSource : public ReadingSource {
public:
    DocumentSource(const DocumentList& list, BoundText status) : list_(list), status_(std::move(status)) {}

    // The totals alone come from the lines, without a look at the documents.
    platform::RowWindow readColumn(db::Connection& connection, platform::RowKey first, platform::RowKey last,
                                   int column) const override {
        if (column != kDocumentTotalColumn) return ReadingSource::readColumn(connection, first, last, column);
        platform::RowWindow window;
        std::vector<std::optional<platform::Decimal>> totals;
        forEachTotal(connection, first.major, last.major, [&](long long number, platform::Decimal total) {
            window.keys.push_back({number, 0});
            totals.emplace_back(std::move(total));
        });
        window.columns.push_back(platform::ListColumn::ofDecimals(std::move(totals)));
        return window;
    }

    platform::RowWindow read(db::Connection& connection, platform::RowKey first, platform::RowKey last,
                             int most) const override {
        std::vector<qint64> numbers;
        std::vector<QDate> days;
        platform::Utf8Texts customers, statuses;
        connection.forEachRow(QString::fromUtf8(list_.rows), {status_.value(), first.major, last.major, most},
                              [&](const db::RowReader& document) {
                                  // The document's number is its table's integer key.
                                  numbers.push_back(document.key(0).value_or(0));
                                  days.push_back(document.day(1));
                                  document.appendText(2, customers);
                                  document.appendText(3, statuses);
                              });
        std::vector<std::optional<platform::Decimal>> totals(numbers.size());
        if (!numbers.empty()) {
            // Both come in number order, so each total finds its row by walking on.
            std::size_t row = 0;
            forEachTotal(connection, numbers.front(), numbers.back(), [&](long long number, platform::Decimal total) {
                while (row < numbers.size() && numbers[row] < number) ++row;
                if (row < numbers.size() && numbers[row] == number) totals[row] = std::move(total);
            });
        }
        platform::RowWindow window;
        for (const qint64 number : numbers) window.keys.push_back({number, 0});
        window.columns.push_back(platform::ListColumn::ofKeys(std::move(numbers)));
        window.columns.push_back(platform::ListColumn::ofDays(std::move(days)));
        window.columns.push_back(platform::ListColumn::ofUtf8Texts(std::move(customers)));
        window.columns.push_back(platform::ListColumn::ofDecimals(std::move(totals)));
        window.columns.push_back(platform::ListColumn::ofUtf8Texts(std::move(statuses)));
        return window;
    }

private:
    // The totals of the documents numbered `first` to `last` that have lines, in number order.
    template <class Take> void forEachTotal(db::Connection& connection, qint64 first, qint64 last, Take take) const {
        QVariantList range{first, last};
        if (list_.totalsOfStatus) range << status_.value();
        connection.forEachRow(QString::fromUtf8(list_.totals), range, [&take](const db::RowReader& total) {
            take(total.field(0).int64Value(), total.decimal(1));
        });
    }

    const DocumentList& list_;
    BoundText status_;
};

// As a join on the key: a customer key that is no stored integer names no customer.
std::vector<platform::RowKey> documentKeys(db::Connection& connection, const DocumentList& list,
                                           const BoundText& status, const std::atomic<bool>& stopped) {
    std::vector<qint64> customers;
    connection.forEachRow(kCustomerKeys, {}, [&customers](const db::RowReader& customer) {
        customers.push_back(customer.key(0).value_or(0));
    });
    std::vector<platform::RowKey> keys;
    connection.forEachRow(QString::fromUtf8(list.keys), {status.value()}, [&](const db::RowReader& document) {
        if (stopped.load(std::memory_order_relaxed)) throw db::ReadingStopped{};
        const std::optional<long long> customer = document.key(1);
        if (customer && std::binary_search(customers.begin(), customers.end(), *customer))
            keys.push_back({document.key(0).value_or(0), 0});
    });
    return keys;
}

}  // namespace

SourcedRows documentRows(const DocumentList& list, const QVariant& status) {
    const BoundText bound(status);
    return {std::make_shared<DocumentSource>(list, bound),
            [&list, status = bound](db::Connection& connection, const std::atomic<bool>& stopped) {
                return documentKeys(connection, list, status, stopped);
            },
            kDocumentTotalColumn};
}

}  // namespace reports

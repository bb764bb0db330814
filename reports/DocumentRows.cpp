/*
 * Reads invoices or estimates in windows of rows, with each document's total fetched by a second
 * statement and merged in by number. A constant list names the statements to use, and documentRows
 * wraps it with a status into a source whose read fills one window at a time. The merge relies on
 * both statements giving their rows in ascending number order.
 */
#include "reports/DocumentRows.h"
#include "db/Database.h"
#include "platform/controls/InternedTexts.h"
#include "reports/ReadingSource.h"
#include "reports/RepeatedTexts.h"
#include "reports/ReportStatements.h"

namespace reports {

// The flag and the totals statement belong together: true binds the status as a third parameter
// after the two numbers, false binds the numbers alone.
const DocumentList kEveryInvoice{kInvoiceRows, kInvoiceRowsByCustomerKey, kInvoiceTotals, false, kInvoiceNumberBounds};
const DocumentList kFewInvoices{kInvoiceRows, kInvoiceRowsByCustomerKey, kInvoiceTotalsOfStatus, true,
                                kInvoiceNumberBounds};
const DocumentList kEveryEstimate{kEstimateRows, kEstimateRowsByCustomerKey, kEstimateTotals, false,
                                  kEstimateNumberBounds};

namespace {

// The customers' names and the statuses repeat: each is kept once. The totals are shown to the
// cent, and kept so.
class DocumentSource : public ReadingSource {
public:
    DocumentSource(const DocumentList& list, BoundText status)
        : ReadingSource(kCustomerNames, list.numberBounds), list_(list), status_(std::move(status)) {}

    // With repeated texts at hand the statement by customer key is used, otherwise the plain one;
    // both take the same four parameters.
    RowWindow read(db::Connection& connection, RowKey first, RowKey last, int most,
                   const TextsByKey* repeated) const override {
        std::vector<qint64> numbers;
        std::vector<QDate> days;
        RepeatedTexts customers(repeated);
        platform::InternedTexts statuses;
        RowWindow window;
        connection.forEachRow(QString::fromUtf8(repeated ? list_.rowsByCustomerKey : list_.rows),
                              {status_.value(), first.major, last.major, most}, [&](const db::RowReader& document) {
                                  // The document's number is its table's integer key.
                                  const qint64 number = document.key(0).value_or(0);
                                  // Recorded before the row can be dropped below, so the window
                                  // knows of every document the statement gave.
                                  window.gave({number, 0});
                                  // Leaves before anything else is pushed, which keeps all columns
                                  // the same length.
                                  if (!customers.append(document, 4, 2)) return;
                                  numbers.push_back(number);
                                  days.push_back(document.day(1));
                                  document.appendText(3, statuses);
                              });
        std::vector<std::optional<platform::Decimal>> totals(numbers.size());
        // front and back need at least one number.
        if (!numbers.empty()) {
            // Both come in number order, so each total finds its row by walking on.
            std::size_t row = 0;
            // Limits the totals to the numbers of this window.
            QVariantList range{numbers.front(), numbers.back()};
            if (list_.totalsOfStatus) range << status_.value();
            connection.forEachRow(QString::fromUtf8(list_.totals), range, [&](const db::RowReader& total) {
                const long long number = total.field(0).int64Value();
                while (row < numbers.size() && numbers[row] < number) ++row;
                // For documents 5, 8, 9 and totals 5, 7, 9: 5 fills row 0, 7 stops at row 1
                // without a match, and 9 fills row 2. Document 8 keeps an empty total.
                if (row < numbers.size() && numbers[row] == number) totals[row] = total.decimal(1);
            });
        }
        // Has to come before the next line, which moves the numbers away.
        for (const qint64 number : numbers) window.keys.push_back({number, 0});
        window.columns.push_back(platform::ListColumn::ofKeys(std::move(numbers)));
        window.columns.push_back(platform::ListColumn::ofDays(std::move(days)));
        window.columns.push_back(customers.take());
        window.columns.push_back(platform::ListColumn::ofCents(totals));
        window.columns.push_back(statuses.take());
        return window;
    }

private:
    // Held by reference, so the list must outlive the source; the three constants above do.
    const DocumentList& list_;
    BoundText status_;
};

}  // namespace

SourcedRows documentRows(const DocumentList& list, const QVariant& status) {
    return {std::make_shared<DocumentSource>(list, BoundText(status)), kDocumentTotalColumn};
}

}  // namespace reports

#include "reports/DocumentTotals.h"
#include "db/Database.h"
#include "db/ReadingApart.h"
#include "reports/DocumentRows.h"
#include "reports/NumberRanges.h"
#include <iterator>

namespace reports {

namespace {

// A pass over every line of the busy decade's 50,000 invoices, adding exact decimals, takes
// about 60 ms on one thread; in three ranges on three threads about 30 ms, in six about 20 (an
// estimate list's pass a quarter less than in three), while the documents are read beside it.
constexpr unsigned kRangesOfEveryLine = 6;

std::vector<NumberedTotal> readTotals(db::Connection& connection, const QString& statement,
                                      const QVariantList& parameters) {
    std::vector<NumberedTotal> totals;
    connection.forEachRow(statement, parameters, [&totals](const db::RowReader& total) {
        totals.push_back({total.field(0).int64Value(), total.decimal(1)});
    });
    return totals;
}

}  // namespace

DocumentTotals::DocumentTotals(db::Connection& connection, const DocumentList& list, const QVariant& status) {
    const QString statement = QString::fromUtf8(list.totals);
    for (const NumberRange& range :
         rangesOf(connection, list.lineNumbers, list.totalsOfStatus ? 1U : kRangesOfEveryLine)) {
        QVariantList parameters{range.first, range.last};
        if (list.totalsOfStatus) parameters << status;
        parts_.push_back(db::readApart([statement, parameters](db::Connection& reader) {
            return readTotals(reader, statement, parameters);
        }));
    }
}

DocumentTotals::~DocumentTotals() {
    for (auto& part : parts_)
        if (part.valid()) part.wait();
}

std::vector<NumberedTotal> DocumentTotals::take() {
    std::vector<NumberedTotal> totals;
    for (auto& part : parts_) {
        std::vector<NumberedTotal> read = part.get();
        totals.insert(totals.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    }
    return totals;
}

}  // namespace reports

#include "app/StockRule.h"
#include "db/Database.h"
#include "db/ReadingApart.h"
#include <QStringList>
#include <algorithm>
#include <future>
#include <iterator>

namespace app {

namespace {

// The rule's two kinds of lines: those that brought stock in and those that took it out.
constexpr const char* kFilledLines = "from tblPurchaseOrderItems where status = 'Filled'";
constexpr const char* kInvoicedLines = "from tblInvoiceItems where status <> 'Void'";

platform::Decimal onHand(const db::RecordSet& sums) {
    return sums.field("filled").moneyValue() - sums.field("invoiced").moneyValue();
}

}  // namespace

platform::Decimal stockOnHand(db::Connection& connection, const QString& code) {
    return onHand(connection.select(QStringLiteral("select (select exactSum(quantity) ") + kFilledLines +
                                        " and itemID = ?1) as filled, (select exactSum(quantity) " + kInvoicedLines +
                                        " and itemID = ?1) as invoiced",
                                    {code}));
}

namespace {

using CodeSums = std::vector<std::pair<QByteArray, platform::Decimal>>;

// Each code's figure in one pass over an index on the codes, which gives them in the order of
// their bytes.
CodeSums sumsByCode(db::Connection& connection, const QString& statement, const QVariantList& parameters = {}) {
    CodeSums sums;
    connection.forEachRow(statement, parameters, [&sums](const db::RowReader& code) {
        const QByteArrayView bytes = code.text(0);
        sums.emplace_back(bytes.isNull() ? code.string(0).toUtf8() : bytes.toByteArray(), code.money(1));
    });
    return sums;
}

// A code stored as a number sorts before the texts, not by its digits.
void sortByBytes(CodeSums& sums) {
    const auto less = [](const auto& left, const auto& right) { return left.first < right.first; };
    if (!std::is_sorted(sums.cbegin(), sums.cend(), less)) std::stable_sort(sums.begin(), sums.end(), less);
}

platform::Decimal sumOf(const CodeSums& sums, QByteArrayView code) {
    const auto found = std::lower_bound(sums.cbegin(), sums.cend(), code,
                                        [](const auto& sum, QByteArrayView sought) { return sum.first < sought; });
    return found != sums.cend() && found->first == code ? found->second : platform::Decimal();
}

// One pass over the invoice lines of a busy decade takes about 20 ms; in three ranges of codes on
// three threads, about a third of that.
constexpr std::size_t kInvoicedRanges = 3;

// The item codes that divide `codes` into about equal ranges. A code's lines all fall in one range;
// a bound that is no valid UTF-8 binds as another text, and ranges that then overlap give a
// code's whole sum twice, never a part of it.
QStringList rangeBounds(const CodeSums& codes) {
    QStringList bounds;
    if (codes.size() < kInvoicedRanges) return bounds;
    for (std::size_t range = 1; range < kInvoicedRanges; ++range)
        bounds << QString::fromUtf8(codes[codes.size() * range / kInvoicedRanges].first);
    return bounds;
}

// Each range on a read-only connection and thread of its own; every code's lines lie in one range.
std::vector<std::future<CodeSums>> readInvoiced(const QStringList& bounds) {
    std::vector<std::future<CodeSums>> parts;
    for (qsizetype range = 0; range <= bounds.size(); ++range) {
        QString limits;
        QVariantList parameters;
        if (range > 0) {
            limits += QStringLiteral(" and itemID >= ?");
            parameters << bounds[range - 1];
        }
        if (range < bounds.size()) {
            limits += QStringLiteral(" and itemID < ?");
            parameters << bounds[range];
        }
        const QString statement = QStringLiteral("select itemID, exactSum(quantity) ") + kInvoicedLines +
                                  " and itemID is not null" + limits + " group by itemID";
        parts.push_back(db::readApart([statement, parameters](db::Connection& reader) {
            return sumsByCode(reader, statement, parameters);
        }));
    }
    return parts;
}

}  // namespace

platform::Decimal StockOnHand::value(QByteArrayView code) const { return sumOf(byCode_, code); }

StockOnHand stockOnHandOfItems(db::Connection& connection) {
    CodeSums stock = sumsByCode(connection, QStringLiteral("select itemID, 0 from tblInventoryItems "
                                                           "where itemID is not null group by itemID"));
    sortByBytes(stock);
    std::vector<std::future<CodeSums>> invoicedParts = readInvoiced(rangeBounds(stock));
    CodeSums filled = sumsByCode(connection, QStringLiteral("select itemID, exactSum(quantity) ") + kFilledLines +
                                                 " and itemID is not null group by itemID");
    sortByBytes(filled);
    CodeSums invoiced;
    for (std::future<CodeSums>& part : invoicedParts) {
        CodeSums read = part.get();
        invoiced.insert(invoiced.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    }
    sortByBytes(invoiced);
    for (auto& [code, onHand] : stock) onHand = sumOf(filled, code) - sumOf(invoiced, code);
    return StockOnHand(std::move(stock));
}

std::vector<std::optional<platform::Decimal>> stockOnHandOf(db::Connection& connection,
                                                           const platform::Utf8Texts& codes) {
    const StockOnHand stock = stockOnHandOfItems(connection);
    std::vector<std::optional<platform::Decimal>> onHand;
    onHand.reserve(std::size_t(codes.size()));
    for (qsizetype code = 0; code < codes.size(); ++code) onHand.emplace_back(stock.value(codes.bytes(code)));
    return onHand;
}

}  // namespace app

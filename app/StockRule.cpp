#include "app/StockRule.h"
#include "db/Database.h"
#include "db/ReadingApart.h"
#include <QByteArrayView>
#include <QVariant>
#include <algorithm>
#include <future>

namespace app {

namespace {

// The rule's two kinds of lines: those that brought stock in and those that took it out.
constexpr const char* kFilledLines = "from tblPurchaseOrderItems where status = 'Filled'";
constexpr const char* kInvoicedLines = "from tblInvoiceItems where status <> 'Void'";

platform::Decimal onHand(const db::RecordSet& sums) {
    return sums.field("filled").decimalValue() - sums.field("invoiced").decimalValue();
}

}  // namespace

platform::Decimal stockOnHand(db::Connection& connection, const QString& code) {
    return onHand(connection.select(QStringLiteral("select (select exactSum(quantity) ") + kFilledLines +
                                        " and itemID = ?1) as filled, (select exactSum(quantity) " + kInvoicedLines +
                                        " and itemID = ?1) as invoiced",
                                    {code}));
}

platform::Decimal stockFromSums(const db::RowReader& row, int position) {
    return row.decimal(position) - row.decimal(position + 1);
}

namespace {

using CodeSums = std::vector<std::pair<QByteArray, platform::Decimal>>;

QByteArray codeOf(const db::RowReader& row) {
    const QByteArrayView bytes = row.text(0);
    return bytes.isNull() ? row.string(0).toUtf8() : bytes.toByteArray();
}

// Each code's figure in one pass over an index on the codes, which gives them in the order of
// their bytes. Room for the codes `expected` is made at once: a growing vector would move every
// exact sum again at each step.
CodeSums sumsByCode(db::Connection& connection, const QString& statement, const QVariantList& parameters,
                    std::size_t expected) {
    CodeSums sums;
    sums.reserve(expected);
    connection.forEachRow(statement, parameters,
                          [&sums](const db::RowReader& code) { sums.emplace_back(codeOf(code), code.decimal(1)); });
    return sums;
}

// A code stored as a number sorts before the texts, not by its digits.
template <class Rows, class Code> void sortByBytes(Rows& rows, Code code) {
    const auto less = [&code](const auto& left, const auto& right) { return code(left) < code(right); };
    if (!std::is_sorted(rows.cbegin(), rows.cend(), less)) std::stable_sort(rows.begin(), rows.end(), less);
}

void sortByBytes(CodeSums& sums) {
    sortByBytes(sums, [](const auto& sum) -> const QByteArray& { return sum.first; });
}

// The item codes, once each, in the order of their bytes.
std::vector<QByteArray> itemCodes(db::Connection& connection) {
    std::vector<QByteArray> codes;
    const QString statement =
        QStringLiteral("select itemID from tblInventoryItems where itemID is not null group by itemID");
    connection.forEachRow(statement, {}, [&codes](const db::RowReader& code) { codes.push_back(codeOf(code)); });
    sortByBytes(codes, [](const QByteArray& code) -> const QByteArray& { return code; });
    return codes;
}

const platform::Decimal* findSum(const CodeSums& sums, QByteArrayView code) {
    const auto found = std::lower_bound(sums.cbegin(), sums.cend(), code,
                                        [](const auto& sum, QByteArrayView sought) { return sum.first < sought; });
    return found != sums.cend() && found->first == code ? &found->second : nullptr;
}

platform::Decimal sumOf(const CodeSums& sums, QByteArrayView code) {
    const platform::Decimal* sum = findSum(sums, code);
    return sum ? *sum : platform::Decimal();
}

// One pass over the invoice lines of a busy decade takes about 20 ms; in three ranges of codes on
// three threads, about a third of that.
constexpr std::size_t kInvoicedRanges = 3;

// The item codes that divide `codes` into about equal ranges. A code's lines all fall in one range;
// a bound that is no valid UTF-8 binds as another text, and ranges that then overlap each give a
// code's whole sum, never a part of it.
std::vector<QByteArrayView> rangeBounds(const std::vector<QByteArray>& codes) {
    std::vector<QByteArrayView> bounds;
    if (codes.size() < kInvoicedRanges) return bounds;
    for (std::size_t range = 1; range < kInvoicedRanges; ++range)
        bounds.push_back(codes[codes.size() * range / kInvoicedRanges]);
    return bounds;
}

// Each range on a read-only connection and thread of its own; every code's lines lie in one range.
// The bounds go to each thread as texts of its own, shared with no other: Qt lets go of a text held
// in a QVariant inside its own library, where ThreadSanitizer cannot see that the window thread had
// let go of it first.
std::vector<std::future<CodeSums>> readInvoiced(const std::vector<QByteArrayView>& bounds, std::size_t expected) {
    std::vector<std::future<CodeSums>> parts;
    for (std::size_t range = 0; range <= bounds.size(); ++range) {
        QString limits;
        QVariantList parameters;
        if (range > 0) {
            limits += QStringLiteral(" and itemID >= ?");
            parameters << QString::fromUtf8(bounds[range - 1]);
        }
        if (range < bounds.size()) {
            limits += QStringLiteral(" and itemID < ?");
            parameters << QString::fromUtf8(bounds[range]);
        }
        QString statement = QStringLiteral("select itemID, exactSum(quantity) ") + kInvoicedLines +
                            " and itemID is not null" + limits + " group by itemID";
        const std::size_t room = expected / (bounds.size() + 1) + 1;
        parts.push_back(db::readApart([statement = std::move(statement), parameters = std::move(parameters),
                                       room](db::Connection& reader) {
            CodeSums sums = sumsByCode(reader, statement, parameters, room);
            sortByBytes(sums);
            return sums;
        }));
    }
    return parts;
}

// The sum of `code` in the first range that holds it.
platform::Decimal sumOf(const std::vector<CodeSums>& ranges, QByteArrayView code) {
    for (const CodeSums& range : ranges)
        if (const platform::Decimal* sum = findSum(range, code)) return *sum;
    return {};
}

}  // namespace

platform::Decimal StockOnHand::value(QByteArrayView code) const { return sumOf(byCode_, code); }

StockOnHand stockOnHandOfItems(db::Connection& connection) {
    std::vector<QByteArray> codes = itemCodes(connection);
    std::vector<std::future<CodeSums>> invoicedParts = readInvoiced(rangeBounds(codes), codes.size());
    CodeSums filled = sumsByCode(connection, QStringLiteral("select itemID, exactSum(quantity) ") + kFilledLines +
                                                 " and itemID is not null group by itemID",
                                 {}, codes.size());
    sortByBytes(filled);
    std::vector<CodeSums> invoiced;
    for (std::future<CodeSums>& part : invoicedParts) invoiced.push_back(part.get());
    CodeSums stock;
    stock.reserve(codes.size());
    for (QByteArray& code : codes) {
        const platform::Decimal onHand = sumOf(filled, code) - sumOf(invoiced, code);
        stock.emplace_back(std::move(code), onHand);
    }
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

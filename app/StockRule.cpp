#include "app/StockRule.h"
#include "db/Database.h"
#include <algorithm>

namespace app {

namespace {

// The rule's two sums for the code that `code` names: a bound parameter or an outer column.
QString stockSums(const QString& code) {
    return QStringLiteral("(select SUM(quantity) from tblPurchaseOrderItems where itemID = %1 and status = 'Filled') "
                          "as filled, "
                          "(select SUM(quantity) from tblInvoiceItems where status <> 'Void' and itemID = %1) "
                          "as invoiced")
        .arg(code);
}

double onHand(const db::RecordSet& sums) {
    return sums.field("filled").doubleValue() - sums.field("invoiced").doubleValue();
}

}  // namespace

double stockOnHand(db::Connection& connection, const QString& code) {
    return onHand(connection.select("select " + stockSums(QStringLiteral("?1")), {code}));
}

namespace {

using CodeSums = std::vector<std::pair<QByteArray, double>>;

// Each code's figure in one pass over an index on the codes, which gives them in the order of
// their bytes.
CodeSums sumsByCode(db::Connection& connection, const char* statement) {
    CodeSums sums;
    connection.forEachRow(statement, {}, [&sums](const db::RowReader& code) {
        const QByteArrayView bytes = code.text(0);
        sums.emplace_back(bytes.isNull() ? code.string(0).toUtf8() : bytes.toByteArray(), code.field(1).doubleValue());
    });
    // A code stored as a number sorts before the texts, not by its digits.
    const auto less = [](const auto& left, const auto& right) { return left.first < right.first; };
    if (!std::is_sorted(sums.cbegin(), sums.cend(), less)) std::stable_sort(sums.begin(), sums.end(), less);
    return sums;
}

double sumOf(const CodeSums& sums, QByteArrayView code) {
    const auto found = std::lower_bound(sums.cbegin(), sums.cend(), code,
                                        [](const auto& sum, QByteArrayView sought) { return sum.first < sought; });
    return found != sums.cend() && found->first == code ? found->second : 0.0;
}

}  // namespace

double StockOnHand::value(QByteArrayView code) const { return sumOf(byCode_, code); }

// The index on the code holds the lines of a code in the order its own sums read them: each
// figure is the same to the bit.
StockOnHand stockOnHandOfItems(db::Connection& connection) {
    const CodeSums filled = sumsByCode(
        connection, "select itemID, SUM(quantity) from tblPurchaseOrderItems "
                    "where status = 'Filled' and itemID is not null group by itemID");
    const CodeSums invoiced = sumsByCode(
        connection, "select itemID, SUM(quantity) from tblInvoiceItems "
                    "where status <> 'Void' and itemID is not null group by itemID");
    CodeSums stock = sumsByCode(connection, "select itemID, 0 from tblInventoryItems where itemID is not null "
                                            "group by itemID");
    for (auto& [code, onHand] : stock) onHand = sumOf(filled, code) - sumOf(invoiced, code);
    return StockOnHand(std::move(stock));
}

}  // namespace app

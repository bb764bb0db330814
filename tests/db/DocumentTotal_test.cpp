// The SQL sum of a document's lines takes each line at its own tax rate, as the exact reference
// adds them, whatever the rates before it; a value that is not finite counts as the type reads it.
#include "DatabaseFixture.h"
#include "ExactDecimal.h"
#include <limits>
#include <vector>

namespace {

using testing_support::ExactDecimal;

struct StoredLine {
    double price;
    double quantity;
    double discount;
    QVariant rate;  // a double, or NULL
};

struct TotalCase {
    const char* what;
    std::vector<StoredLine> lines;
};

void PrintTo(const TotalCase& c, std::ostream* os) { *os << c.what; }

ExactDecimal exactTotal(const std::vector<StoredLine>& lines) {
    ExactDecimal total;
    for (const StoredLine& line : lines) {
        const ExactDecimal amount = ExactDecimal::of(line.price) * ExactDecimal::of(line.quantity) - ExactDecimal::of(line.discount);
        total = total + amount + amount * ExactDecimal::of(line.rate.isNull() ? 0 : line.rate.toDouble());
    }
    return total;
}

const TotalCase kTotalCases[] = {
    {"ARateForEachLine", {{100, 1, 0, 0.05}, {100, 1, 0, 0.1}, {19.99, 3, 0.5, 0.0825}}},
    {"RatesComingBack", {{10.97, 15.098, 0, 0.04166}, {250, 2, 0, 0.0}, {10.97, 15.098, 0, 0.04166}, {3, 1, 0, 0.07}}},
    {"NoRateBetween", {{80, 1, 0, 0.06}, {80, 1, 0, QVariant()}, {80, 1, 0, 0.06}, {80, 1, 0, 0.07}}},
    {"FirstWithoutTax", {{45.5, 2, 0, 0.0}, {45.5, 2, 0, 0.06}, {1, 0.333, 0, 0.12345678}}},
};

class DocumentTotal : public SchemaDatabase, public ::testing::WithParamInterface<TotalCase> {
protected:
    // documentTotal over the lines, stored as one invoice's.
    static QString totalOf(const std::vector<StoredLine>& lines) {
        auto connection = open();
        long long lineId = 1;
        for (const StoredLine& line : lines)
            insert(*connection, "tblInvoiceItems",
                   {{"lineID", lineId++}, {"invoiceNumber", 1001}, {"price", line.price}, {"quantity", line.quantity},
                    {"discount", line.discount}, {"primaryTax", line.rate}});
        return connection
            ->select("select documentTotal(quantity, price, discount, primaryTax) from tblInvoiceItems "
                     "where invoiceNumber = 1001 group by invoiceNumber")
            .idxField(1)
            .stringValue();
    }
};

TEST_P(DocumentTotal, TakesEachLineAtItsOwnRate) {
    const std::vector<StoredLine>& lines = GetParam().lines;
    EXPECT_EQ(ExactDecimal::parse(totalOf(lines)), exactTotal(lines)) << "expected " << exactTotal(lines).exact().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Lines, DocumentTotal, ::testing::ValuesIn(kTotalCases),
                         [](const auto& info) { return std::string(info.param.what); });

// The engine keeps an infinity a file was given elsewhere: its line counts nothing, as the
// exact type and the texts made of it read it.
TEST_F(SchemaDatabase, ALineOfAnInfinitePriceAddsNothingToItsDocument) {
    auto connection = open();
    insert(*connection, "tblInvoiceItems",
           {{"lineID", 1}, {"invoiceNumber", 1001}, {"price", 12.5}, {"quantity", 2}, {"primaryTax", 0.06}});
    insert(*connection, "tblInvoiceItems",
           {{"lineID", 2}, {"invoiceNumber", 1001}, {"price", std::numeric_limits<double>::infinity()},
            {"quantity", 1}, {"primaryTax", 0.06}});
    const QString total =
        connection->select("select documentTotal(quantity, price, discount, primaryTax) from tblInvoiceItems")
            .idxField(1)
            .stringValue();
    EXPECT_EQ(ExactDecimal::parse(total), ExactDecimal::parse("26.5")) << total.toStdString();
}

}  // namespace

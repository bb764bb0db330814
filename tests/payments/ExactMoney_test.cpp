// Random documents within what the entry fields accept, worked out by the program (the Invoice
// tab's arithmetic, the reports' SQL sums, the payments and the paid state they give) and by an
// exact decimal reference built apart from the program's money type: not one figure may differ.
#include "Company.h"
#include "ExactDecimal.h"
#include "TestEnvironment.h"
#include "app/TypedNumber.h"
#include "app/documents/DocumentLine.h"
#include "db/Database.h"
#include "payments/PaymentRows.h"
#include "platform/Conversions.h"
#include <algorithm>
#include <map>
#include <random>
#include <gtest/gtest.h>

namespace {

using app::documents::DocumentLine;
using platform::Decimal;
using testing_support::ExactDecimal;

// The pattern same() formats with, so that the rounding to two decimals and the grouping of
// thousands are compared as well as the value.
const QString kMoney = QStringLiteral("#,###,##0.00");

// Texts typed into the entry fields: digits with at most one point, a rate "0." and at most
// eight digits.
class Typist {
public:
    // The generator's sequence for a given seed is fixed by the C++ standard, and below() uses a
    // plain remainder instead of a library distribution, so a seed gives the same texts with every
    // standard library.
    explicit Typist(unsigned seed) : random_(seed) {}

    // Both digit counts are drawn from zero up to their limit, so leading zeros ("007.5") and a
    // missing whole part (".37") occur. A point is written only with digits after it, and a text
    // left empty becomes "0".
    QString decimal(int mostWholeDigits, int mostDecimals) {
        QString text = digits(below(mostWholeDigits + 1));
        const int decimals = below(mostDecimals + 1);
        if (decimals > 0) text += u'.' + digits(decimals);
        return text.isEmpty() ? QStringLiteral("0") : text;
    }
    // One rate in eight is zero. The others have one to eight digits after the point, so a rate
    // stays below 1, at most 0.99999999.
    QString rate() { return chance(8) ? QStringLiteral("0") : QStringLiteral("0.") + digits(1 + below(8)); }
    // Gives 0 to bound - 1. The bound must be above zero, as it is the divisor.
    int below(int bound) { return int(random_() % unsigned(bound)); }
    bool chance(int oneIn) { return below(oneIn) == 0; }

private:
    QString digits(int count) {
        QString text;
        for (int n = 0; n < count; ++n) text += QChar(u'0' + below(10));
        return text;
    }
    std::mt19937 random_;
};

// Gives the number the program would keep for a typed text. A text the field refuses counts as 0,
// so a discount with too many digits turns into no discount and the line stays usable.
double typed(const QString& text, app::NumberForm form) {
    const app::TypedNumber number = app::readTypedNumber(text, form);
    return number.accepted() ? number.stored() : 0;
}

// Works from the numbers held in the line, not from the typed texts, so the reference and the
// program start from the same input. Nothing is rounded: 1.5 at 10.35 less 0.50 is 15.025.
ExactDecimal exactAmount(const DocumentLine& line) {
    return ExactDecimal::of(line.price) * ExactDecimal::of(line.quantity) - ExactDecimal::of(line.discount);
}

// The tax is taken after the discount and also left unrounded: 15.025 at a rate of 0.1 gives
// 1.5025. A credit line has a negative tax.
ExactDecimal exactTax(const DocumentLine& line) { return exactAmount(line) * ExactDecimal::of(line.taxRate); }

// Compares twice: first all digits of the value, then the text shown to the user, since equal
// values could still be rounded or grouped differently. Money that has no exact text counts as
// different.
bool same(const Decimal& money, const ExactDecimal& exact) {
    const std::optional<std::string> text = money.exactText();
    return text && ExactDecimal::parse(QString::fromStdString(*text)) == exact &&
           Format(money, kMoney) == exact.shown();
}

// A line as the Invoice tab takes it: ordinary prices, long decimals, credits from discounts
// larger than the line, and discounts within a hair of the line; refused past the largest amount.
std::optional<DocumentLine> typedLine(Typist& typist, const QString& rate) {
    DocumentLine line;
    // One draw serves price and quantity together, so about a third of the lines multiply two
    // numbers of up to ten decimals each, giving products of up to twenty.
    const bool longDecimals = typist.chance(3);
    line.price = typed(typist.decimal(9, longDecimals ? 10 : 2), app::NumberForm::Decimal);
    line.quantity = typed(typist.decimal(typist.chance(4) ? 4 : 2, longDecimals ? 10 : 3), app::NumberForm::Decimal);
    line.taxRate = typed(rate, app::NumberForm::Rate);
    // One line in six gets a random discount, which may exceed the line and make it a credit, and
    // one in six gets its own amount as discount. The other four keep the discount a new
    // DocumentLine has.
    switch (typist.below(6)) {
    case 0: line.discount = typed(typist.decimal(9, 10), app::NumberForm::Decimal); break;
    case 1:
        // The line's own amount typed in full, which its double holds only to some 17 digits.
        line.discount = typed((ExactDecimal::of(line.price) * ExactDecimal::of(line.quantity)).exact(),
                              app::NumberForm::Decimal);
        break;
    default: break;
    }
    const ExactDecimal largest = ExactDecimal::of(app::kLargestAmount);
    const ExactDecimal amount = exactAmount(line), withTax = amount + exactTax(line);
    // The amount is tested with and without tax, and in both directions, so a credit is held to
    // the same limit as a charge. An empty result tells the caller to draw another line.
    for (const ExactDecimal& figure : {amount, withTax})
        if (figure.cents() > largest.cents() || figure.cents() < -largest.cents()) return std::nullopt;
    return line;
}

// A generated document, kept so that the second half of the test can store the very lines and
// payments the first half worked out.
struct Document {
    long long number;
    QVector<DocumentLine> lines;
    std::vector<long long> paymentCents;
};

// Runs in two halves: documents are drawn and added up in memory, then stored and added up again
// in SQL. Both halves are measured against ExactDecimal sums made from the same lines.
TEST(ExactMoney, EveryFigureOfRandomDocumentsIsTheExactDecimalOne) {
    testing_support::createCompany();
    // The fixed seed makes a failing run repeatable. Adding or moving a draw changes all documents
    // that follow it.
    Typist typist(20261215);
    std::vector<Document> documents;
    long long lines = 0, compared = 0, different = 0;
    QStringList differences;  // the first few
    // Counts a difference instead of stopping, so one run shows how many figures are wrong. Only
    // the first twenty are named, to keep the failure readable.
    const auto check = [&](bool agrees, const QString& what) {
        ++compared;
        if (agrees) return;
        ++different;
        if (differences.size() < 20) differences << what;
    };

    // The Invoice tab's arithmetic, line by line and summed in several orders.
    for (long long number = 1001; number < 1001 + 600; ++number) {
        // Of the 600 documents, the six numbered 1100, 1200 and so on to 1600 get 1000 lines, the
        // 54 other multiples of ten get 100, and the remaining 540 get 1 to 12.
        const int count = number % 100 == 0 ? 1000 : number % 10 == 0 ? 100 : 1 + typist.below(12);
        const QString rate = typist.rate();
        Document document{number, {}, {}};
        // Refused lines are drawn again until the document has its full count.
        while (document.lines.size() < count)
            if (std::optional<DocumentLine> line = typedLine(typist, rate)) document.lines.append(*line);
        lines += count;

        ExactDecimal subTotal, tax, discount;
        for (const DocumentLine& line : document.lines) {
            const QString name = QStringLiteral("%1 x %2 - %3 at %4")
                                     .arg(platform::Str(line.price), platform::Str(line.quantity),
                                          platform::Str(line.discount), platform::Str(line.taxRate));
            check(same(app::documents::lineAmount(line), exactAmount(line)), "amount of " + name);
            check(same(app::documents::lineTax(line), exactTax(line)), "tax of " + name);
            subTotal = subTotal + exactAmount(line);
            tax = tax + exactTax(line);
            discount = discount + ExactDecimal::of(line.discount);
        }
        QVector<DocumentLine> reversed(document.lines.rbegin(), document.lines.rend());
        QVector<DocumentLine> byAmount = document.lines;
        std::sort(byAmount.begin(), byAmount.end(), [](const DocumentLine& a, const DocumentLine& b) {
            return app::documents::lineAmount(a) < app::documents::lineAmount(b);
        });
        // A sum of doubles can change with the order of its terms, an exact one cannot. So all
        // three orders, one of them running from the largest credit to the largest charge, must
        // meet the same reference.
        for (const QVector<DocumentLine>* order : {&document.lines, &reversed, &byAmount}) {
            const app::documents::DocumentTotals totals = app::documents::totalsOf(*order);
            const QString name = QStringLiteral("document %1").arg(number);
            check(same(totals.subTotal, subTotal), "sub total of " + name);
            check(same(totals.tax, tax), "tax of " + name);
            check(same(totals.total(), subTotal + tax), "total of " + name);
            check(same(totals.discount, discount), "discount of " + name);
        }

        // Whole-cent payments that fall a cent short, pay it exactly, or pay more.
        const long long owed = (subTotal + tax).cents();
        // With 15.53 owed this gives 15.52, 15.53 or 15.54.
        const long long paid = owed + typist.below(3) - 1;
        const int parts = 1 + typist.below(4);
        long long left = paid;
        for (int part = 1; part < parts; ++part) {
            // Takes about half of what is left, less up to 99 cents: from 1000 cents and a draw of
            // 30 it takes 470 and leaves 530. Small documents and credits can give zero or
            // negative shares.
            const long long share = left / 2 - typist.below(100);
            document.paymentCents.push_back(share);
            left -= share;
        }
        // The last part is whatever remains, so the parts add up to paid however the others were
        // drawn.
        document.paymentCents.push_back(left);
        documents.push_back(std::move(document));
    }

    // The same documents stored: the reports' totals and the payments' sums in SQL, and the paid
    // state the payments give.
    db::Connection connection;
    ASSERT_TRUE(connection.connect());
    ASSERT_TRUE(connection.begin());
    // Counts on across the documents, so no two stored lines share a lineID.
    long long lineId = 1;
    for (const Document& document : documents) {
        connection.execute("insert into tblInvoices (invoiceNumber, customerID, status) values (?, 0, 'Open')",
                           {document.number});
        for (const DocumentLine& line : document.lines)
            connection.execute("insert into tblInvoiceItems (lineID, invoiceNumber, price, quantity, discount, "
                               "primaryTax, status) values (?, ?, ?, ?, ?, ?, 'Open')",
                               {lineId++, document.number, line.price, line.quantity, line.discount, line.taxRate});
        for (const long long cents : document.paymentCents) {
            payments::Payment payment;
            payment.invoiceNumber = document.number;
            // Most cent amounts have no exact double, so the stored payments carry tiny errors
            // that paymentSum must not let through into its sum.
            payment.amount = double(cents) / 100;
            payment.type = payments::kCash;
            ASSERT_TRUE(payments::insertPayment(connection, payment).has_value());
        }
    }
    ASSERT_TRUE(connection.commit());

    std::map<long long, Decimal> reportTotals;
    // The grouping gives one total per invoice, gathered here in a single pass before the
    // documents are compared. The function takes the quantity before the price.
    connection.forEachRow("select invoiceNumber, documentTotal(quantity, price, discount, primaryTax) "
                          "from tblInvoiceItems group by invoiceNumber", {}, [&](const db::RowReader& total) {
        reportTotals[total.field(0).int64Value()] = total.decimal(1);
    });
    ASSERT_TRUE(connection.begin());
    for (const Document& document : documents) {
        ExactDecimal total, paid;
        for (const DocumentLine& line : document.lines) total = total + exactAmount(line) + exactTax(line);
        for (const long long cents : document.paymentCents) paid = paid + ExactDecimal::ofCents(cents);
        const QString name = QStringLiteral("document %1").arg(document.number);
        check(same(reportTotals[document.number], total), "report total of " + name);
        check(same(payments::paymentSum(connection, document.number), paid), "payments of " + name);
        // An empty result equals neither state, so a failed call is counted below as a difference.
        const std::optional<payments::PaidState> state = payments::sumPayments(
            connection, document.number, app::documents::totalsOf(document.lines).total(), std::nullopt);
        // The state is decided in whole cents, not on the unrounded total: 15.525 owed needs
        // 15.53. A document paid one cent short is therefore open, and one paid exactly or over is
        // paid.
        const payments::PaidState expected =
            paid.cents() >= total.cents() ? payments::PaidState::Paid : payments::PaidState::Open;
        check(state == expected, "paid state of " + name);
    }
    ASSERT_TRUE(connection.commit());

    std::printf("%lld lines in %zu documents: %lld figures compared, %lld different\n", lines, documents.size(),
                compared, different);
    EXPECT_EQ(different, 0) << differences.join('\n').toStdString();
    // Guards against a run that compared too little. The lines give two figures each, and every
    // document adds twelve for its three orders and three from the database.
    EXPECT_GT(compared, 2 * lines);
}

}  // namespace

// Figures past 128 bits handed to a serving thread, as a printout hands the figures of a list to the
// print worker while the window goes on showing them: the copies on both sides share GMP's values,
// and both sides read them at once. Under ThreadSanitizer a read that changes what the copies share
// (a value worked out lazily, kept for the next read) is a race.
#include "ExactDecimal.h"
#include "platform/Conversions.h"
#include "platform/Decimal.h"
#include "platform/threads/ServingThread.h"
#include <future>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using platform::Decimal;
using testing_support::ExactDecimal;

namespace {

constexpr char kHuge[] = "123456789012345678901234567890123456789.125";  // 41 digits

// What a list and a printout read of each figure: its money text and its plain text, and their sum.
std::vector<std::string> readings(const std::vector<Decimal>& figures) {
    std::vector<std::string> texts;
    Decimal sum;
    for (const Decimal& figure : figures) {
        texts.push_back(platform::Format(figure, QStringLiteral("#,###,##0.00")).toStdString());
        texts.push_back(platform::Str(figure).toStdString());
        sum += figure;
    }
    texts.push_back(sum.digits(2));
    return texts;
}

TEST(DecimalHandOver, FiguresPastOneHundredAndTwentyEightBitsReadTheSameOnBothSides) {
    const ExactDecimal huge = ExactDecimal::parse(kHuge);
    const ExactDecimal product = ExactDecimal::parse("-1.5") * huge * huge;
    const ExactDecimal third = ExactDecimal::roundedQuotient(1, 3, 2);
    const ExactDecimal tiny = ExactDecimal::of(1e-300);
    const ExactDecimal large = ExactDecimal::of(1e300);
    std::vector<std::string> expected;
    for (const ExactDecimal& figure : {huge, product, third, tiny, large}) {
        expected.push_back(figure.shown().toStdString());
        expected.push_back(figure.exact().toStdString());
    }
    // The sum of the exact third, to the cent.
    expected.push_back((huge + product + ExactDecimal::parse("0.3333") + large).shown().remove(u',').toStdString());

    platform::ServingThread worker(QStringLiteral("figures"));
    for (int handOver = 0; handOver < 20; ++handOver) {
        SCOPED_TRACE(handOver);
        // Made afresh each time, so that neither side has read them before the hand-over.
        const Decimal exactHuge = *Decimal::ofDecimalText(kHuge);
        const std::vector<Decimal> figures{exactHuge, *Decimal::ofDecimalText("-1.5") * exactHuge * exactHuge,
                                           Decimal::ofWhole(1).dividedBy(3), Decimal::ofStored(1e-300),
                                           Decimal::ofStored(1e300)};
        std::promise<std::vector<std::string>> read;
        std::future<std::vector<std::string>> readThere = read.get_future();
        worker.add([figures, &read] { read.set_value(readings(figures)); });
        const std::vector<std::string> readHere = readings(figures);
        EXPECT_EQ(readThere.get(), expected);
        EXPECT_EQ(readHere, expected);
    }
}

}  // namespace

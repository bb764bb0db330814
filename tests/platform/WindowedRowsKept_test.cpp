// A long list read from a source keeps the cells of at most 4,096 rows it read, a block of 64 at a
// time: scrolled through, it reads each block once while it holds fewer, gives the older ones up
// past that and reads them again when they are shown again. Rows kept apart (measured) stay.
#include "platform/controls/WindowedRows.h"
#include <gtest/gtest.h>

namespace {

using platform::RowKey;
using platform::RowWindow;
using platform::WindowedRows;

// Rows keyed 0, 1, 2 ..., each holding its own number; every reading counted.
class NumberedRows : public platform::RowSource {
public:
    RowWindow rowsBetween(RowKey first, RowKey last, int) const override {
        ++readings_;
        RowWindow window;
        std::vector<qint64> numbers;
        for (qint64 key = first.major; key <= last.major; ++key) {
            window.keys.push_back({key, 0});
            numbers.push_back(key);
        }
        window.columns.push_back(platform::ListColumn::ofKeys(std::move(numbers)));
        return window;
    }
    int readings() const { return readings_; }

private:
    mutable int readings_ = 0;
};

TEST(WindowedRowsKept, AtMost4096RowsReadAreKeptAndRowsKeptApartStay) {
    static_assert(WindowedRows::kKept == 4096 && WindowedRows::kBlock == 64);
    constexpr int kRows = 10000;
    const auto source = std::make_shared<NumberedRows>();
    WindowedRows rows(source, {});
    auto keys = std::make_shared<std::vector<RowKey>>();
    for (int row = 0; row < kRows; ++row) keys->push_back({row, 0});
    ASSERT_TRUE(rows.setKeys(keys));
    constexpr int kMeasured = 9000;
    rows.keep(kMeasured, {QStringLiteral("measured")});

    const auto readsOf = [&](int first, int end) {
        const int before = source->readings();
        for (int row = first; row < end; ++row)
            if (row != kMeasured && rows.value(row, 0) != QVariant(qlonglong(row))) ADD_FAILURE() << "row " << row;
        return source->readings() - before;
    };
    EXPECT_EQ(readsOf(0, 4096), 64);
    EXPECT_EQ(readsOf(0, 4096), 0);
    EXPECT_EQ(readsOf(4096, 4097), 1);
    EXPECT_EQ(readsOf(0, 1), 1);
    EXPECT_EQ(readsOf(4096, 4160), 0);

    // Blocks 65 to 156, each once.
    EXPECT_EQ(readsOf(4160, kRows), 92);
    const int before = source->readings();
    EXPECT_EQ(rows.value(kMeasured, 0), QVariant(QStringLiteral("measured")));
    EXPECT_EQ(source->readings(), before);
}

}  // namespace

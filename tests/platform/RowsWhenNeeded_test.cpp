// Lists and pop-ups that read their rows when they are needed: a list filled once it shows or is
// read, rows changed where they stand, a list of a source that reads only the rows it shows and
// a printout of it that reads them all, and a pop-up that holds its first entries until it is
// opened, typed into or read.
#include "platform/controls/ControlWindow.h"
#include "platform/controls/ListCells.h"
#include "platform/controls/ListRows.h"
#include "platform/controls/RowSource.h"
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <mutex>
#include <vector>

namespace {

using platform::ListColumn;
using platform::RowKey;
using platform::RowWindow;

QStringList shownRows(const platform::Listbox& list) {
    QStringList rows;
    for (int row = 0; row < list.listCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list.columnCount(); ++column) cells << list.cell(row, column);
        rows << cells.join('|');
    }
    return rows;
}

TEST(RowsWhenNeeded, AListOffScreenIsFilledOnceItShowsOrItsRowsAreRead) {
    const std::function<void(platform::Listbox&)> needs[] = {
        [](platform::Listbox& list) { list.show(); },
        [](platform::Listbox& list) { list.listCount(); },
        [](platform::Listbox& list) { list.setListIndex(0); },
        [](platform::Listbox& list) { list.addRow("added"); },
    };
    for (const auto& need : needs) {
        platform::Listbox list;
        int fills = 0;
        list.fillWhenNeeded([&] {
            ++fills;
            list.addRows({{"first"}, {"second"}});
        });
        EXPECT_EQ(fills, 0);
        EXPECT_TRUE(list.fillWaiting());
        need(list);
        EXPECT_EQ(fills, 1);
        EXPECT_FALSE(list.fillWaiting());
        EXPECT_EQ(shownRows(list).mid(0, 2), (QStringList{"first", "second"}));
        EXPECT_EQ(fills, 1);
    }
}

TEST(RowsWhenNeeded, AListOnScreenFillsAtOnceAndAFillWaitingGoesWithTheRows) {
    platform::Listbox shown;
    shown.show();
    int fills = 0;
    shown.fillWhenNeeded([&] { ++fills; });
    EXPECT_EQ(fills, 1);

    platform::Listbox hidden;
    hidden.fillWhenNeeded([&] { ++fills; });
    hidden.fillWhenNeeded([&] { fills += 10; });
    hidden.deleteAllRows();
    hidden.show();
    EXPECT_EQ(hidden.listCount(), 0);
    EXPECT_EQ(fills, 1);
}

// A fill that has its rows read apart leaves the list on screen without them until they come;
// code that reads the rows before then waits for them, and rows set, emptied or refilled end
// the wait.
TEST(RowsWhenNeeded, AListWhoseRowsAreReadApartShowsWithoutThemAndCodeThatReadsThemWaits) {
    int waits = 0;
    const auto fillLater = [&waits](platform::Listbox& list) {
        list.fillWhenNeeded([&] {
            list.awaitRows([&] {
                ++waits;
                list.addRows({{"first"}, {"second"}});
            });
        });
    };
    platform::Listbox list;
    fillLater(list);
    list.show();
    EXPECT_EQ(list.model()->rowCount(), 0);
    EXPECT_EQ(waits, 0);
    EXPECT_EQ(shownRows(list), (QStringList{"first", "second"}));
    EXPECT_EQ(waits, 1);

    const std::function<void(platform::Listbox&)> ends[] = {
        [](platform::Listbox& list) { list.setValueColumns({ListColumn::ofKeys({7})}); },
        [](platform::Listbox& list) { list.deleteAllRows(); },
        [](platform::Listbox& list) { list.fillWhenNeeded([] {}); },
    };
    for (const auto& end : ends) {
        platform::Listbox other;
        other.show();
        fillLater(other);
        end(other);
        other.listCount();
        EXPECT_EQ(waits, 1);
    }
}

// Rows read again put in, replaced and taken out where they stand, each column keeping its kind,
// show as a refill with the same rows does: no row selected, no tag left.
TEST(RowsWhenNeeded, RowsChangedWhereTheyStandShowAsARefillOfThemDoes) {
    const auto columnsOf = [](std::vector<qint64> keys, std::vector<const char*> names,
                              std::vector<std::optional<platform::Decimal>> totals, QStringList statuses,
                              std::vector<qint32> places) {
        platform::Utf8Texts texts;
        for (const char* name : names) texts.append(name);
        std::vector<ListColumn> columns;
        columns.push_back(ListColumn::ofKeys(std::move(keys)));
        columns.push_back(ListColumn::ofUtf8Texts(std::move(texts)));
        columns.push_back(ListColumn::ofDecimals(std::move(totals)));
        columns.push_back(ListColumn::ofSharedTexts(std::move(statuses), std::move(places)));
        return columns;
    };
    const platform::Decimal ten = platform::Decimal::ofWhole(10);
    const platform::Decimal half = *platform::Decimal::ofDecimalText("0.5");
    const auto listOf = [](std::vector<ListColumn> columns) {
        auto list = std::make_unique<platform::Listbox>();
        list->setHeadings("Key\tName\tTotal\tStatus");
        list->setColumnFormat(2, platform::moneyCell);
        list->setValueColumns(std::move(columns));
        return list;
    };
    const auto changed = listOf(columnsOf({1, 2, 3, 4}, {"Acme", "Baker", "Caf\xC3\xA9", "Dale"}, {ten, std::nullopt, half, ten},
                                          {"Open", "Paid"}, {0, 1, -1, 0}));
    changed->setListIndex(2);
    changed->setRowTag(1, 7);
    const std::vector<ListColumn> read =
        columnsOf({5, 3}, {"Bryce", "\xF0\x9F\x98\x80"}, {half, std::nullopt}, {"Void", "Paid"}, {0, 1});
    changed->refreshRows([&](platform::RowsRefresh& rows) {
        rows.remove(3);
        rows.replace(2, read, 1);
        rows.insert(rows.placeFor([&](int row) { return rows.value(row, 1).toString() < "Bryce"; }), read, 0);
    });

    const auto refilled = listOf(columnsOf({1, 2, 5, 3}, {"Acme", "Baker", "Bryce", "\xF0\x9F\x98\x80"}, {ten, std::nullopt, half, std::nullopt},
                                           {"Open", "Paid", "Void"}, {0, 1, 2, 1}));
    EXPECT_EQ(shownRows(*changed), shownRows(*refilled));
    EXPECT_EQ(changed->listIndex(), -1);
    EXPECT_FALSE(changed->rowTag(1).isValid());
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(changed->value(row, column), refilled->value(row, column)) << row << "," << column;
}

// Rows 0, 10, 20 ... keyed by their number, each with its number's text and its double; a read
// counts the rows it read.
class CountedSource : public platform::RowSource {
public:
    explicit CountedSource(int rows) : rows_(rows) {}
    RowWindow rowsBetween(RowKey first, RowKey last, int most) const override {
        RowWindow window;
        std::vector<qint64> numbers;
        platform::Utf8Texts texts;
        for (qint64 key = std::max<qint64>(0, first.major + (10 - first.major % 10) % 10);
             key <= std::min<qint64>(last.major, (rows_ - 1) * 10) && (most < 0 || qsizetype(numbers.size()) < most);
             key += 10) {
            window.keys.push_back({key, 0});
            numbers.push_back(key);
            texts.append(QByteArray::number(key * 2));
        }
        const std::lock_guard lock(mutex_);
        read_ += int(numbers.size());
        window.columns.push_back(ListColumn::ofKeys(std::move(numbers)));
        window.columns.push_back(ListColumn::ofUtf8Texts(std::move(texts)));
        return window;
    }
    std::vector<RowKey> keys() const {
        std::vector<RowKey> keys;
        for (int row = 0; row < rows_; ++row) keys.push_back({row * 10, 0});
        return keys;
    }
    int read() const {
        const std::lock_guard lock(mutex_);
        return read_;
    }

private:
    int rows_;
    mutable std::mutex mutex_;
    mutable int read_ = 0;
};

TEST(RowsWhenNeeded, AListOfASourceReadsTheRowsItShowsAndCodeThatReadsItSeesThemAll) {
    constexpr int kRows = 100000;
    const auto source = std::make_shared<CountedSource>(kRows);
    platform::Listbox list;
    list.setHeadings("Key\tTwice");
    list.resize(300, 200);
    int awaited = 0;
    list.showRowsOf(source, source->rowsBetween({-1, 0}, {kRows * 10, 0}, 65), [&] {
        ++awaited;
        list.setRowKeys(std::make_shared<const std::vector<RowKey>>(source->keys()));
    });
    list.show();
    QApplication::processEvents();
    EXPECT_EQ(list.model()->rowCount(), 65);
    EXPECT_EQ(awaited, 0);

    EXPECT_EQ(list.listCount(), kRows);
    EXPECT_EQ(awaited, 1);
    EXPECT_EQ(list.cell(54321, 1), "1086420");
    EXPECT_EQ(list.value(kRows - 1, 0), QVariant(qlonglong(999990)));
    list.setListIndex(77777);
    list.grab();
    QApplication::processEvents();
    EXPECT_LT(source->read(), 1000);
}

// The rows are read in stretches beside the drawing of those in hand; each copy reads its own.
TEST(RowsWhenNeeded, APrintoutOfASourcesListReadsEveryRow) {
    constexpr int kRows = 50000;
    const auto source = std::make_shared<CountedSource>(kRows);
    const platform::ListCells cells(source, std::make_shared<const std::vector<RowKey>>(source->keys()),
                                    {nullptr, nullptr});
    const platform::ListCells copy = cells;
    ASSERT_EQ(copy.rowCount(), kRows);
    for (int row = 0; row < kRows; ++row) ASSERT_EQ(copy.cell(row, 1), QString::number(row * 20)) << row;
    EXPECT_EQ(cells.cell(kRows - 1, 0), QString::number((kRows - 1) * 10));
    EXPECT_EQ(cells.value(kRows, 0), QVariant());
}

const platform::ControlRow kPopupRows[] = {
    {.name = "customer", .kind = platform::ControlKind::PopupMenu, .left = 10, .top = 10, .width = 145, .height = 20,
     .events = {{{platform::EventKind::Change, "customer_Change"}}}},
};

// Until its entries are needed the pop-up holds the first, chosen; opening it, typing, scrolling,
// or reading or choosing its entries fills it once, and the filling raises no Change.
TEST(RowsWhenNeeded, APopupHoldsItsFirstEntriesUntilTheyAreNeeded) {
    struct Need {
        const char* name;
        std::function<void(platform::PopupMenu&)> need;
        int chosen;  // after it
    };
    const Need needs[] = {
        {"opened", [](platform::PopupMenu& popup) { popup.showPopup(); }, 0},
        {"typed", [](platform::PopupMenu& popup) { QTest::keyClick(&popup, 'b'); }, 2},
        {"arrow", [](platform::PopupMenu& popup) { QTest::keyClick(&popup, Qt::Key_Down); }, 1},
        {"counted", [](platform::PopupMenu& popup) { popup.listCount(); }, 0},
        {"found", [](platform::PopupMenu& popup) { popup.setListIndex(popup.findText("Baker")); }, 2},
        {"chosen", [](platform::PopupMenu& popup) { popup.setListIndex(3); }, 3},
    };
    for (const Need& need : needs) {
        SCOPED_TRACE(need.name);
        platform::ControlWindow window("Pop-up", 300, 100);
        QList<int> changes;
        window.on("customer_Change", [&] { changes << window.popup("customer")->listIndex(); });
        window.build(kPopupRows);
        platform::PopupMenu* popup = window.popup("customer");
        popup->addRow("Select...");
        int fills = 0;
        popup->fillWhenNeeded([&] {
            ++fills;
            popup->addRows({"Acme", "Baker", "Cole"});
        });
        popup->setListIndex(0);
        changes.clear();
        EXPECT_EQ(popup->text(), "Select...");
        EXPECT_EQ(fills, 0);

        need.need(*popup);
        popup->hidePopup();
        EXPECT_EQ(fills, 1);
        EXPECT_EQ(popup->listCount(), 4);
        EXPECT_EQ(popup->listIndex(), need.chosen);
        // As a vector: Qt compares an emptied list with an empty one through memcmp of a null pointer.
        const std::vector<int> changed(changes.cbegin(), changes.cend());
        EXPECT_EQ(changed, need.chosen == 0 ? std::vector<int>() : std::vector<int>{need.chosen});
        EXPECT_EQ(fills, 1);
    }
}

// Rows of one kind put into a column of that kind keep it; into another, they keep their values.
TEST(RowsWhenNeeded, RowsPutIntoAColumnKeepTheirValuesWhateverItsKind) {
    platform::Utf8Texts texts;
    for (const char* text : {"a", "\xC3\xA9", ""}) texts.append(text);
    const ListColumn from = ListColumn::ofUtf8Texts(texts);
    ListColumn same = ListColumn::ofUtf8Texts(texts);
    same.insertFrom(1, from, 1);
    same.setFrom(0, from, 2);
    same.append(from);
    ListColumn other = ListColumn::ofKeys({7, 8});
    other.insertFrom(2, from, 1);
    ListColumn shared = ListColumn::ofSharedTexts({"Paid"}, {0, -1});
    shared.insertFrom(0, ListColumn::ofSharedTexts({"Open", "Paid"}, {1, 0}), 0);
    shared.setFrom(2, ListColumn::ofSharedTexts({"Open"}, {-1}), 0);

    const auto values = [](const ListColumn& column) {
        QVariantList list;
        for (qsizetype row = 0; row < column.size(); ++row) list << column.value(row);
        return list;
    };
    const QString e = QString::fromUtf8("\xC3\xA9");
    EXPECT_EQ(values(same), (QVariantList{"", e, e, "", "a", e, ""}));
    EXPECT_EQ(values(other), (QVariantList{qlonglong(7), qlonglong(8), e}));
    EXPECT_EQ(values(shared), (QVariantList{"Paid", "Paid", QVariant()}));
    EXPECT_EQ(values(ListColumn::ofDays({QDate(2024, 1, 2)}).emptyLike()), QVariantList());
}

}  // namespace

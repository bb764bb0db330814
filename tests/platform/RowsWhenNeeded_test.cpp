// Lists and pop-ups that read their rows when they are needed: a list filled once it shows or is
// read, rows changed where they stand, a long list that shows its first rows before the rest, and
// a pop-up that holds its first entries until it is opened, typed into or read.
#include "platform/controls/ControlWindow.h"
#include "platform/controls/InternedTexts.h"
#include "platform/controls/ListCells.h"
#include "platform/controls/ListRows.h"
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace {

using platform::ListColumn;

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

// Rows 0 to `count` - 1, each with its number and twice its number's text.
std::vector<ListColumn> numberedRows(int count) {
    std::vector<qint64> numbers;
    platform::Utf8Texts twice;
    for (int row = 0; row < count; ++row) {
        numbers.push_back(row);
        twice.append(QByteArray::number(row * 2));
    }
    std::vector<ListColumn> columns;
    columns.push_back(ListColumn::ofKeys(std::move(numbers)));
    columns.push_back(ListColumn::ofUtf8Texts(std::move(twice)));
    return columns;
}

// The rest comes after the first rows shown, the view keeping its place and its selection; code
// that reads the list before then waits for the rest, and sees every row.
TEST(RowsWhenNeeded, ALongListShowsItsFirstRowsAtOnceAndTheRestAfterThem) {
    constexpr int kFirst = 65;
    constexpr int kRows = 100000;
    for (const bool read : {false, true}) {
        SCOPED_TRACE(read ? "read before the rest came" : "the rest came");
        platform::Listbox list;
        list.setHeadings("Key\tTwice");
        list.resize(300, 200);
        int awaited = 0;
        list.setValueColumns(numberedRows(kFirst));
        list.awaitRows([&] {
            ++awaited;
            list.showRestOf(numberedRows(kRows));
        });
        list.show();
        QApplication::processEvents();
        list.scrollTo(list.model()->index(40, 0));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(40, 0)).center());
        const int scrolled = list.verticalScrollBar()->value();
        EXPECT_EQ(list.model()->rowCount(), kFirst);
        EXPECT_EQ(awaited, 0);

        if (read)
            EXPECT_EQ(list.listCount(), kRows);
        else
            list.showRestOf(numberedRows(kRows));
        EXPECT_EQ(awaited, read ? 1 : 0);
        EXPECT_EQ(list.model()->rowCount(), kRows);
        EXPECT_EQ(list.listIndex(), 40);
        EXPECT_EQ(list.verticalScrollBar()->value(), scrolled);
        EXPECT_EQ(list.cell(54321, 1), "108642");
        EXPECT_EQ(list.value(kRows - 1, 0), QVariant(qlonglong(kRows - 1)));
        EXPECT_EQ(list.cells().cell(kRows - 1, 1), QString::number((kRows - 1) * 2));
        EXPECT_EQ(awaited, read ? 1 : 0);
    }
}

// End pressed while the rest is read goes to the real end once it comes, the scroll bar then
// covering every row; any other move or click meanwhile is where the view stays.
TEST(RowsWhenNeeded, EndPressedWhileTheRestIsReadReachesTheRealEndOnceItComes) {
    constexpr int kFirst = 65;
    constexpr int kRows = 5000;
    // Each answers the row it leaves current; -1 for the last of every row.
    const struct {
        const char* name;
        std::function<int(platform::Listbox&)> afterEnd;
    } cases[] = {
        {"End alone", [](platform::Listbox&) { return -1; }},
        {"then Home",
         [](platform::Listbox& list) {
             QTest::keyClick(&list, Qt::Key_Home);
             return 0;
         }},
        {"then a click on the row at the top",
         [](platform::Listbox& list) {
             const QModelIndex top = list.indexAt(QPoint(5, 5));
             QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(top).center());
             return top.row();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Listbox list;
        list.setHeadings("Key\tTwice");
        list.resize(300, 200);
        list.setValueColumns(numberedRows(kFirst));
        list.awaitRows([&] { list.showRestOf(numberedRows(kRows)); });
        list.show();
        QApplication::processEvents();
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_End);
        EXPECT_EQ(list.currentIndex().row(), kFirst - 1);
        const int left = c.afterEnd(list);

        list.showRestOf(numberedRows(kRows));
        QApplication::processEvents();
        const int current = left < 0 ? kRows - 1 : left;
        EXPECT_EQ(list.currentIndex().row(), current);
        EXPECT_EQ(list.listIndex(), current);
        EXPECT_TRUE(list.viewport()->rect().intersects(list.visualRect(list.model()->index(current, 0))));
        // A row a step: the bar's last place shows the last page of every row.
        const QScrollBar* bar = list.verticalScrollBar();
        EXPECT_EQ(bar->maximum() + bar->pageStep(), kRows);
    }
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

// Texts gathered once each read as gathered; amounts kept in cents read as shown to the cent,
// past the range of cents too; columns of one kind appended keep every row's value.
TEST(RowsWhenNeeded, InternedTextsAndCentsReadAsGatheredAndAppended) {
    const auto values = [](const ListColumn& column) {
        QVariantList list;
        for (qsizetype row = 0; row < column.size(); ++row) list << column.value(row);
        return list;
    };
    const auto interned = [](std::initializer_list<const char*> texts) {
        platform::InternedTexts gathered;
        for (const char* text : texts) gathered.append(text);
        return gathered.take();
    };
    const QString e = QString::fromUtf8("\xC3\xA9");
    ListColumn names = interned({"Acme", "\xC3\xA9", "Acme", ""});
    names.append(interned({"", "Baker", "\xC3\xA9"}));
    EXPECT_EQ(values(names), (QVariantList{"Acme", e, "Acme", "", "", "Baker", e}));
    // Texts read whole by key, two keys of one name among them, then rows gathered and put in.
    ListColumn byKey = ListColumn::ofSharedTexts({"Acme", e, "Acme"}, {2, -1, 0});
    byKey.append(interned({"Baker", "Acme", "\xC3\xA9"}));
    byKey.insertFrom(1, names, 5);
    byKey.setFrom(0, names, 3);
    EXPECT_EQ(values(byKey), (QVariantList{"", "Baker", QVariant(), "Acme", "Baker", "Acme", e}));

    const auto decimal = [](const char* text) { return *platform::Decimal::ofDecimalText(text); };
    const auto amount = [&](const char* text) { return QVariant::fromValue(decimal(text)); };
    ListColumn cents = ListColumn::ofCents({decimal("172.5249999996"), std::nullopt, decimal("-0.005")});
    cents.append(ListColumn::ofCents({decimal("123456789012345678901.235"), decimal("2.5")}));
    EXPECT_EQ(values(cents), (QVariantList{amount("172.52"), QVariant(), amount("-0.01"),
                                           amount("123456789012345678901.24"), amount("2.50")}));
    cents.remove(1);
    EXPECT_EQ(values(cents),
              (QVariantList{amount("172.52"), amount("-0.01"), amount("123456789012345678901.24"), amount("2.50")}));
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
}

}  // namespace

/*
 * Checks how a list box takes in rows and what it then hands back. Rows go in as texts, as values
 * or as whole typed columns; cell() gives the text a cell shows, made by its column's format where
 * one is set, while value() gives the value kept underneath. Formats and alignments are set before
 * the rows they act on. Two tests of long lists share a counter that tells how many texts were
 * made, so that showing or fitting a list does not cost a text per row.
 */
#include "platform/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/controls/ListColumn.h"
#include <QApplication>
#include <gtest/gtest.h>

namespace {

// Alignment 3, given before any row exists, comes back as Qt's right alignment for a row added
// later in bulk. The third row brings three cells to two headings, and asking for the cell past
// the last column gives an empty text.
TEST(ListboxRows, ManyRowsAddedAtOnceFollowTheRowsThereAndTakeTheColumnAlignments) {
    platform::Listbox list;
    list.setHeadings("A\tB");
    list.setColumnAlignment(1, 3);
    list.addRow(QStringList{"first", "1"});
    list.addRows({{"second", "2"}, {"third", "3", "beyond the last column"}});
    ASSERT_EQ(list.listCount(), 3);
    EXPECT_EQ(list.cell(2, 0), "third");
    EXPECT_EQ(list.cell(1, 1), "2");
    EXPECT_EQ(list.cell(2, 2), "");
    EXPECT_EQ(list.model()->index(2, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST(ListboxRows, RowsOfValuesKeepTheValuesAndShowTheirColumnsFormats) {
    platform::Listbox list;
    list.setHeadings("Number\tDate\tTotal\tCount");
    list.setColumnFormat(1, platform::shortDateCell);
    list.setColumnFormat(2, platform::moneyCell);
    list.setColumnFormat(3, platform::plainNumberCell);
    // The first column has no format and shows its number plainly. A null QVariant shows as an
    // empty text under the date and money formats, and 12.0 shows as "12" with no decimals.
    list.addValueRows({{1001LL, QDate(2024, 3, 5), 1234.5, 2.5}, {1002LL, QVariant(), QVariant(), 12.0}});

    EXPECT_EQ(list.cell(0, 0), "1001");
    EXPECT_EQ(list.cell(0, 1), platform::ShortDate(QDate(2024, 3, 5)));
    EXPECT_EQ(list.cell(0, 2), "1,234.50");
    EXPECT_EQ(list.cell(0, 3), "2.5");
    EXPECT_EQ((QStringList{list.cell(1, 1), list.cell(1, 2), list.cell(1, 3)}), (QStringList{"", "", "12"}));
    EXPECT_EQ(list.model()->index(0, 2).data(Qt::DisplayRole).toString(), "1,234.50");
    // The value must come back as the number itself and not as "1,234.50", or whoever reads it
    // would have to parse the format again.
    EXPECT_EQ(list.value(0, 2), QVariant(1234.5));
    EXPECT_EQ(list.value(0, 1), QVariant(QDate(2024, 3, 5)));

    // A text set over a null money value shows just as given, without passing through the column's
    // format in any way that alters it.
    list.setCell(1, 2, "typed");
    EXPECT_EQ(list.cell(1, 2), "typed");
}

// Columns of one kind each, as a long report fills them; rows added, changed and removed later
// keep every other value where it was.
TEST(ListboxRows, ColumnsOfOneKindEachShowAndKeepTheirValuesThroughLaterChanges) {
    platform::Listbox list;
    list.setHeadings("Number\tDate\tCustomer\tTotal\tStatus");
    list.setColumnFormat(1, platform::shortDateCell);
    list.setColumnFormat(3, platform::moneyCell);
    std::vector<platform::ListColumn> columns;
    columns.push_back(platform::ListColumn::ofKeys({1001, 1002, 1003}));
    columns.push_back(platform::ListColumn::ofDays({QDate(2024, 3, 5), QDate(), QDate(2024, 3, 7)}));
    // Rows refer to the shared texts by position: {1, 0, 1} reads Baker, Acme, Baker. The -1 in
    // the status column below stands for no text, so that cell is empty and its value null.
    columns.push_back(platform::ListColumn::ofSharedTexts({"Acme", "Baker"}, {1, 0, 1}));
    // A missing number and a zero must stay apart: std::nullopt shows as an empty text, 0.0 as
    // "0.00".
    columns.push_back(platform::ListColumn::ofNumbers({1234.5, std::nullopt, 0.0}));
    columns.push_back(platform::ListColumn::ofSharedTexts({"Paid"}, {0, -1, 0}));
    // This row and its tag are there to be replaced. Setting the columns leaves three rows, not
    // four, and row 0 must not inherit the tag of the row that stood there before.
    list.addRow("stale");
    list.setRowTag(0, 7);
    list.setValueColumns(std::move(columns));

    const auto rowTexts = [&list](int row) {
        QStringList texts;
        for (int column = 0; column < 5; ++column) texts << list.cell(row, column);
        return texts;
    };
    const QString march5 = platform::ShortDate(QDate(2024, 3, 5));
    const QString march7 = platform::ShortDate(QDate(2024, 3, 7));
    ASSERT_EQ(list.listCount(), 3);
    EXPECT_EQ(rowTexts(0), (QStringList{"1001", march5, "Baker", "1,234.50", "Paid"}));
    EXPECT_EQ(rowTexts(1), (QStringList{"1002", "", "Acme", "", ""}));
    EXPECT_EQ(rowTexts(2), (QStringList{"1003", march7, "Baker", "0.00", "Paid"}));
    EXPECT_EQ(list.value(0, 0), QVariant(1001LL));
    for (const int column : {1, 3, 4}) EXPECT_TRUE(list.value(1, column).isNull()) << column;
    EXPECT_FALSE(list.rowTag(0).isValid());

    // The row numbers shift with each step. After the insertion the keys run 1001, 1010, 1002,
    // 1003, so row 3 is 1003 when its total is set; removing row 0 then drops 1001 and brings 1003
    // to row 2.
    list.insertRow(1, {"1010", "", "Cole", "", "Open"});
    list.setCell(3, 3, "typed");
    list.removeRow(0);
    ASSERT_EQ(list.listCount(), 3);
    EXPECT_EQ(rowTexts(0), (QStringList{"1010", "", "Cole", "", "Open"}));
    EXPECT_EQ(rowTexts(1), (QStringList{"1002", "", "Acme", "", ""}));
    EXPECT_EQ(rowTexts(2), (QStringList{"1003", march7, "Baker", "typed", "Paid"}));
    // The row's total was replaced by a text, yet its date is still a QDate and has not been
    // turned into the text it shows.
    EXPECT_EQ(list.value(2, 1), QVariant(QDate(2024, 3, 7)));
}

// Texts kept as their UTF-8 bytes show as they were stored, through a removed and an added row.
TEST(ListboxRows, TextsKeptAsUtf8ShowAsStoredThroughRowsRemovedAndAdded) {
    platform::Listbox list;
    list.setHeadings("Company\tCity");
    platform::Utf8Texts names;
    platform::Utf8Texts cities;
    // The names hold characters of one and two bytes with an empty text between them, so a row's
    // bytes cannot be found by counting characters or by assuming that every row has some.
    for (const char* name : {"Zo\xC3\xAB's Caf\xC3\xA9", "", "\xC3\x93 S\xC3\xBAilleabh\xC3\xA1in"}) names.append(name);
    // The literal is split before "bec" because b, e and c are hexadecimal digits and would
    // otherwise be read as part of the escape \xA9. The last city is a single character of four
    // bytes, which takes two QChars in a QString.
    for (const char* city : {"Qu\xC3\xA9" "bec", "Boise", "\xF0\x9F\x98\x80"}) cities.append(city);
    std::vector<platform::ListColumn> columns;
    columns.push_back(platform::ListColumn::ofUtf8Texts(std::move(names)));
    columns.push_back(platform::ListColumn::ofUtf8Texts(std::move(cities)));
    list.setValueColumns(std::move(columns));

    const auto column = [&list](int index) {
        QStringList texts;
        for (int row = 0; row < list.listCount(); ++row) texts << list.cell(row, index);
        return texts;
    };
    EXPECT_EQ(column(0), (QStringList{QString::fromUtf8("Zo\xC3\xAB's Caf\xC3\xA9"), "",
                                      QString::fromUtf8("\xC3\x93 S\xC3\xBAilleabh\xC3\xA1in")}));
    // The empty name goes, and the four-byte city moves from row 2 to row 1; the insertion below
    // moves it back to row 2, where value() is asked for it at the end.
    list.removeRow(1);
    EXPECT_EQ(column(1), (QStringList{QString::fromUtf8("Qu\xC3\xA9" "bec"), QString::fromUtf8("\xF0\x9F\x98\x80")}));
    list.insertRow(1, {"Acme", "Austin"});
    EXPECT_EQ(column(0), (QStringList{QString::fromUtf8("Zo\xC3\xAB's Caf\xC3\xA9"), "Acme",
                                      QString::fromUtf8("\xC3\x93 S\xC3\xBAilleabh\xC3\xA1in")}));
    EXPECT_EQ(list.value(2, 1), QVariant(QString::fromUtf8("\xF0\x9F\x98\x80")));
}

// Counts the calls of countedMoney for the tests below. It is shared and never resets itself, so a
// test sets it to 0 just before the work it measures.
int formatted = 0;
QString countedMoney(const QVariant& amount) {
    ++formatted;
    return platform::moneyCell(amount);
}

TEST(ListboxRows, AListOfManyRowsMakesTheTextsOfTheRowsItShowsOnly) {
    platform::Listbox list;
    list.setHeadings("Number\tTotal");
    list.setColumnFormat(1, countedMoney);
    QList<QVariantList> rows;
    for (int row = 0; row < 20000; ++row) rows.append({row, row * 1.25});
    list.addValueRows(std::move(rows));
    list.resize(300, 200);
    list.show();
    // Set to 0 after show(), so that the count covers the grab and the events after it.
    formatted = 0;
    list.grab();
    QApplication::processEvents();

    // Zero would mean that the format was not used at all and the upper limit proved nothing. The
    // limit of 500 leaves room for painting the same rows more than once, yet is far below the
    // 20000 rows.
    EXPECT_GT(formatted, 0);
    EXPECT_LT(formatted, 500);
    // A row far below the visible ones still gives its text when asked: 19999 * 1.25 is 24998.75.
    EXPECT_EQ(list.cell(19999, 1), "24,998.75");
}

// A fitted column of a long list finds its widest text among its raw values, making the texts of
// a bounded number of rows, wherever that text lies.
TEST(ListboxRows, ALongFittedColumnFitsItsWidestValueFromAFewOfItsTexts) {
    platform::Listbox list;
    list.setHeadings("Number\tCustomer\tTotal");
    list.setColumnWidths("fit,rest,fit");
    list.setColumnFormat(2, countedMoney);
    constexpr int kRows = 50000;
    std::vector<qint64> numbers;
    platform::Utf8Texts customers;
    std::vector<std::optional<double>> totals;
    for (int row = 0; row < kRows; ++row) {
        numbers.push_back(1001 + row);
        customers.append("Acme");
        // The remainder is at most 96, so the ordinary totals end at 984.00 and the one set below
        // is by far the widest.
        totals.emplace_back(row % 97 * 10.25);
    }
    // The row lies far from both ends, so looking at the first and last rows alone would miss it.
    totals[31337] = -98765432.10;
    std::vector<platform::ListColumn> columns;
    columns.push_back(platform::ListColumn::ofKeys(std::move(numbers)));
    columns.push_back(platform::ListColumn::ofUtf8Texts(std::move(customers)));
    columns.push_back(platform::ListColumn::ofNumbers(std::move(totals)));
    list.resize(400, 200);
    list.show();
    formatted = 0;
    list.setValueColumns(std::move(columns));
    QApplication::processEvents();

    EXPECT_LT(formatted, 2000);
    // The last key is 1001 + 49999 = 51000, a digit longer than the keys at the top. A column may
    // be wider than the cell needs, but not narrower.
    for (const auto& [row, column] : {std::pair{31337, 2}, std::pair{kRows - 1, 0}})
        EXPECT_GE(list.columnWidth(column), list.sizeHintForIndex(list.model()->index(row, column)).width()) << column;
}

TEST(ListboxRows, AStyledRowKeepsTheListsFontAndTakesItsWeightAndSlant) {
    platform::Listbox list;
    list.setFont(QFont("DejaVu Sans", 17));
    list.addRows({{"plain"}, {"marked"}});
    list.setRowStyle(1, true, true);
    // Resolving fills what the row's font leaves unset from the list's font, so the size of 17
    // must survive whether the row names it or not. An unstyled row gives no font at all.
    const QFont shown = list.model()->index(1, 0).data(Qt::FontRole).value<QFont>().resolve(list.font());
    EXPECT_TRUE(shown.bold());
    EXPECT_TRUE(shown.italic());
    EXPECT_EQ(shown.pointSize(), 17);
    EXPECT_FALSE(list.model()->index(0, 0).data(Qt::FontRole).isValid());
}

}  // namespace

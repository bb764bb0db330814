// Column widths from what the columns need: the rest columns share what the fitted columns leave,
// and short of room they give way, their headings cut, then the code columns, before a figure's
// text is cut or leaves the list's width.
#include "platform/controls/ColumnSizing.h"
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Two free texts and an amount: "Name" (heading 50 wide, text 80), "Note" (40, 60), "Amount" (its
// widest text 100, with the room beside it 106). Cut to their first letter, the headings are 15
// and 12 wide.
const ColumnNeeds kNeeds{{50, 40, 100}, {80, 60, 106}, {15, 12, 0}};

struct WidthCase {
    const char* what;
    int listWidth;
    QList<int> widths;
};

const WidthCase kCases[] = {
    {"room for every text: the texts share the room beyond", 300, {107, 87, 106}},
    {"short of the texts' room: the shorter text shows whole first", 200, {50, 50, 100}},
    {"short of the headings' room: the longer heading gives way first", 185, {45, 40, 100}},
    {"both headings cut, the amount still whole", 170, {35, 35, 100}},
    {"the headings cut to a letter, the amount wider than the rest: the list scrolls", 120, {15, 12, 100}},
};

TEST(ColumnSizing, TheTextsGiveWayBeforeAFittedColumn) {
    const QList<ColumnSizing> sizings = columnSizings(QStringLiteral("rest,rest,fit"));
    for (const WidthCase& widthCase : kCases) {
        SCOPED_TRACE(widthCase.what);
        EXPECT_EQ(columnWidths(sizings, kNeeds, widthCase.listWidth), widthCase.widths);
    }
}

// An item code (heading 40, widest code 100), a service code (heading 50, widest 70), a
// description (heading 80, text 200) and an amount (100): the codes give way down to 45 and 50,
// the description to 40.
const ColumnNeeds kCodeNeeds{{100, 70, 80, 100}, {106, 76, 200, 106}, {45, 50, 40, 0}};

const WidthCase kCodeCases[] = {
    {"the description takes what the codes and the amount leave", 400, {100, 70, 130, 100}},
    {"the description given way, the codes whole", 310, {100, 70, 40, 100}},
    {"short of that, the longer code gives way first", 290, {80, 70, 40, 100}},
    {"both codes cut alike", 250, {55, 55, 40, 100}},
    {"the codes at their floor, the amount still whole: the list scrolls", 220, {45, 50, 40, 100}},
};

TEST(ColumnSizing, TheCodesGiveWayAfterTheTextsAndTheFiguresStayInView) {
    const QList<ColumnSizing> sizings = columnSizings(QStringLiteral("code,code,rest,fit"));
    for (const WidthCase& widthCase : kCodeCases) {
        SCOPED_TRACE(widthCase.what);
        EXPECT_EQ(columnWidths(sizings, kCodeNeeds, widthCase.listWidth), widthCase.widths);
    }
}

TEST(ColumnSizing, AHeadingThatGivesWayKeepsAReadableWord) {
    const std::pair<QString, QString> cases[] = {
        {"Item Code", "Item…"}, {"Description", "Desc…"}, {"Service Code", "Serv…"},
        {"Tax", "Tax"},         {"Unit", "Unit"},         {"Additional Info", "Addi…"},
    };
    for (const auto& [heading, givenWay] : cases) EXPECT_EQ(headingGivenWay(heading), givenWay) << heading.toStdString();
}

}  // namespace

// Column widths from what the columns need: the rest columns share what the fitted columns leave,
// and short of room they give way, their headings cut, before a fitted column's text is cut.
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

}  // namespace

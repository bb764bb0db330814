// A list's keys and looks: arrows, Home, End and the page keys move a row at a time, a page of
// whole rows or to either end, with the row at the top the scroll bar's value (at the end as
// anywhere); sideways keys scroll; one key typed again steps through the rows it starts; a list
// without the focus shows its selection in the inactive colours.
#include "Waits.h"
#include "platform/controls/ControlWindow.h"
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>

using namespace platform;

namespace {

const ControlRow kListRows[] = {
    {.name = "rowsList", .kind = ControlKind::Listbox, .left = 10, .top = 10, .width = 400, .height = 200,
     .text = "key\tName\tAmount", .props = {.columnWidths = "0%,60%,40%"}},
    {.name = "wideList", .kind = ControlKind::Listbox, .left = 10, .top = 220, .width = 200, .height = 100,
     .text = "A\tB\tC", .props = {.columnWidths = "60%,60%,60%"}},
    {.name = "field", .kind = ControlKind::EditField, .left = 220, .top = 220, .width = 100, .height = 22},
};

constexpr int kRows = 300;

class ListKeysTest : public ::testing::Test {
protected:
    ListKeysTest() : window("Keys", 420, 330) {
        window.build(kListRows);
        list = window.list("rowsList");
        for (int row = 0; row < kRows; ++row)
            list->addRow({QString::number(row), QStringLiteral("name %1").arg(row), QStringLiteral("1.00")});
        for (int row = 0; row < 3; ++row) window.list("wideList")->addRow({"a", "b", "c"});
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, testing_support::kEventWaitMs));
        list->setFocus();
        QApplication::processEvents();
    }
    int rowsPerPage() const { return list->viewport()->height() / list->rowHeight(0); }
    int topRow() const { return list->rowAt(0); }

    ControlWindow window;
    Listbox* list = nullptr;
};

TEST_F(ListKeysTest, KeysMoveByARowAPageOrToAnEndAndTheTopRowIsTheScrollValue) {
    const int page = rowsPerPage();
    const int partPage = (list->viewport()->height() + list->rowHeight(0) - 1) / list->rowHeight(0);
    ASSERT_GT(page, 2);
    struct Case {
        int from;
        Qt::Key key;
        int to;
    };
    const Case cases[] = {
        {0, Qt::Key_Down, 1},
        {0, Qt::Key_Up, 0},
        {kRows - 1, Qt::Key_Down, kRows - 1},
        {0, Qt::Key_End, kRows - 1},
        {kRows - 1, Qt::Key_Home, 0},
        {5, Qt::Key_PageDown, 5 + page},
        {kRows - 3, Qt::Key_PageDown, kRows - 1},
        {40, Qt::Key_PageUp, 40 - partPage},
        {3, Qt::Key_PageUp, 0},
    };
    for (const Case& step : cases) {
        list->setListIndex(step.from);
        QTest::keyClick(list, step.key);
        EXPECT_EQ(list->currentIndex().row(), step.to) << step.from << " " << step.key;
        EXPECT_EQ(topRow(), list->verticalScrollBar()->value()) << step.from << " " << step.key;
        const QRect current = list->rowRect(step.to);
        EXPECT_TRUE(list->viewport()->rect().contains(current)) << step.from << " " << step.key;
    }
    // At the end the last row is the bar's last page, the room below it empty.
    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(topRow(), kRows - page);
    EXPECT_EQ(list->rowRect(kRows - 1).top(), (page - 1) * list->rowHeight(0));
}

TEST_F(ListKeysTest, SidewaysKeysScrollAndLeaveTheCurrentRow) {
    Listbox* wide = window.list("wideList");
    wide->setFocus();
    wide->setListIndex(1);
    QTest::keyClick(wide, Qt::Key_Right);
    EXPECT_EQ(wide->horizontalScrollBar()->value(), wide->horizontalScrollBar()->singleStep());
    EXPECT_EQ(wide->currentIndex().row(), 1);
    QTest::keyClick(wide, Qt::Key_Left);
    EXPECT_EQ(wide->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(wide->currentIndex().row(), 1);
}

TEST_F(ListKeysTest, OneKeyTypedAgainStepsThroughTheRowsItStarts) {
    // Each key of the test counts as typed at once after the one before.
    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(std::numeric_limits<int>::max());
    list->deleteAllRows();
    for (const char* name : {"apple", "banana", "cherry", "blueberry", "berry"}) list->addRow({"0", name, "1.00"});
    list->setCurrentIndex(list->model()->index(0, 1));
    QTest::keyClick(list, Qt::Key_B);
    EXPECT_EQ(list->currentIndex().row(), 1);
    QTest::keyClick(list, Qt::Key_B);
    EXPECT_EQ(list->currentIndex().row(), 3);
    QTest::keyClick(list, Qt::Key_B);
    EXPECT_EQ(list->currentIndex().row(), 4);
    QTest::keyClick(list, Qt::Key_B);
    EXPECT_EQ(list->currentIndex().row(), 1);
    QApplication::setKeyboardInputInterval(interval);
}

TEST_F(ListKeysTest, TheSelectionShowsInTheInactiveColoursWithoutTheFocus) {
    QPalette colours = list->palette();
    colours.setColor(QPalette::Active, QPalette::Highlight, QColor(200, 0, 0));
    colours.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0, 0, 200));
    list->setPalette(colours);
    list->setListIndex(2);
    const QPoint inside = list->rowRect(2).topRight() + QPoint(-3, list->rowHeight(0) / 2);
    const auto shown = [this, inside] { return list->viewport()->grab().toImage().pixelColor(inside); };
    EXPECT_GT(shown().red(), shown().blue());
    window.find<QWidget>(QStringLiteral("field"))->setFocus();
    QApplication::processEvents();
    EXPECT_GT(shown().blue(), shown().red());
}

}  // namespace

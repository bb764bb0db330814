// Lists: hidden data columns, percentage, fitted and rest widths, widening by the heading,
// alignment, selection and the even-row tint.
#include "Gestures.h"
#include "platform/controls/ControlWindow.h"
#include <QHeaderView>
#include <QMap>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Builds one window with five lists from a control table and checks how they behave once laid out:
// column widths, hidden columns, scroll range, painted pixels, selection and events. ListTest owns
// the window and names its handlers before building it; FittedList adds the set-up for the list
// with fitted columns. A width test changes rows or cells, lets pending events run so that the
// widths settle, then reads them back. Expected widths come from the viewport, size hints and font
// metrics at run time, not from fixed figures. Three of the lists lie on one spot, so the tests of
// linesList and notesList hide invoiceList first.
const ControlRow kControlListRows[] = {
    {.name = "invoiceList", .kind = ControlKind::Listbox, .left = 10, .top = 10, .width = 400, .height = 200,
     .text = "lineID\tItem Code\tDescription\tAmount\tNew Item",
     .props = {.columnWidths = "0%,25%,45%,30%,0%"},
     .events = {{{EventKind::CellBackgroundPaint, "invoiceList_CellBackgroundPaint"},
                 {EventKind::DoubleClick, "invoiceList_DoubleClick"}}}},
    {.name = "plainList", .kind = ControlKind::Listbox, .left = 10, .top = 220, .width = 300, .height = 100,
     .text = "A\tB", .props = {.columnWidths = "33%,67%", .noHeading = true}},
    {.name = "wideList", .kind = ControlKind::Listbox, .left = 320, .top = 220, .width = 90, .height = 100,
     .text = "A\tB", .props = {.columnWidths = "60%,60%"}},
    {.name = "linesList", .kind = ControlKind::Listbox, .left = 10, .top = 10, .width = 400, .height = 200,
     .text = "lineID\tCode\tDescription\tQty\tAmount\tKept", .props = {.columnWidths = "0%,15%,rest,fit,fit,0%"}},
    {.name = "notesList", .kind = ControlKind::Listbox, .left = 10, .top = 10, .width = 300, .height = 200,
     .text = "Name\tNote\tAmount", .props = {.columnWidths = "rest,rest,fit"}},
};

class ListTest : public ::testing::Test {
protected:
    // The window is built but not shown here: tests that depend on the viewport's real width or on
    // painting call show() themselves.
    ListTest() : window("Lists", 420, 330) {
        // Only invoiceList names this handler in its table row, so plainList can serve as the list
        // without a tint.
        window.on("invoiceList_CellBackgroundPaint", [](const ControlEvent& event) { return tintEvenRows(event); });
        window.on("invoiceList_DoubleClick", [this](const ControlEvent& event) { doubleClicked << event.row; });
        window.build(kControlListRows);
        list = window.list("invoiceList");
    }
    // Numbering starts at 0 in each call, so a second call adds rows with the same texts again.
    // The five cells match invoiceList's five columns, the first and last of them hidden.
    void addRows(int count) {
        for (int row = 0; row < count; ++row)
            list->addRow({QString::number(row), "C" + QString::number(row), "text", "1.00", "secret"});
    }
    ControlWindow window;
    Listbox* list = nullptr;
    QList<int> doubleClicked;
};

// Hidden columns still count in the numbering: "Amount" is column 3 although only two shown
// columns come before it.
TEST_F(ListTest, ZeroPercentColumnsAreHiddenAndKeepTheirData) {
    addRows(2);
    EXPECT_EQ(list->columnCount(), 5);
    EXPECT_TRUE(list->isColumnHidden(0));
    EXPECT_TRUE(list->isColumnHidden(4));
    EXPECT_FALSE(list->isColumnHidden(1));
    EXPECT_EQ(list->cell(1, 0), "1");
    EXPECT_EQ(list->cell(1, 4), "secret");
    // Row 0 is changed but row 1 was added last, so lastAddedRowCell must still read "secret".
    list->setCell(0, 4, "changed");
    EXPECT_EQ(list->lastAddedRowCell(4), "secret");
    EXPECT_EQ(list->cell(0, 4), "changed");
    EXPECT_EQ(list->heading(3), "Amount");
}

// Each column may be a pixel off its percentage, but the sum must be exact. In a viewport of 398
// the shares are 99.5, 179.1 and 119.4; cut to whole pixels they make 397, and the missing pixel
// has to go to some column.
TEST_F(ListTest, WidthsArePercentagesOfTheViewportAndFillIt) {
    window.show();
    const int width = list->viewport()->width();
    EXPECT_NEAR(list->columnWidth(1), width * 0.25, 1);
    EXPECT_NEAR(list->columnWidth(2), width * 0.45, 1);
    EXPECT_EQ(list->columnWidth(1) + list->columnWidth(2) + list->columnWidth(3), width);

    addRows(40);  // the scroll bar narrows the viewport; the columns follow
    // Forces the layout that brings in the scroll bar; the event loop then delivers the resizing
    // that follows from it.
    list->doItemsLayout();
    QApplication::processEvents();
    // Without a narrower viewport the last check would only repeat the one made before the rows
    // were added.
    ASSERT_LT(list->viewport()->width(), width);
    EXPECT_EQ(list->columnWidth(1) + list->columnWidth(2) + list->columnWidth(3), list->viewport()->width());
}

// Percentages adding up to 120 are not scaled down to fit. In a viewport of 88 each column is
// about 53 wide, the header 106, and the list scrolls by the 18 pixels beyond the edge.
TEST_F(ListTest, ColumnsWiderThanTheListScrollSideways) {
    window.show();
    Listbox* wide = window.list("wideList");
    const int width = wide->viewport()->width();
    EXPECT_NEAR(wide->columnWidth(0), width * 0.6, 1);
    EXPECT_NEAR(wide->columnWidth(1), width * 0.6, 1);
    EXPECT_EQ(wide->horizontalScrollBar()->maximum(), wide->header()->length() - width);
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
}

TEST_F(ListTest, DraggingAHeadingEdgeWidensItsColumnAndKeepsThatShare) {
    addRows(3);
    window.show();
    const int before = list->columnWidth(1);
    const int third = list->columnWidth(3);
    // The columns filled the viewport before the drag and the others do not shrink, so the 60
    // pixels gained become the scroll range.
    testing_support::dragHeading(list, testing_support::headingEdge(list, 1), 60);
    QApplication::processEvents();
    EXPECT_EQ(list->columnWidth(1), before + 60);
    EXPECT_EQ(list->columnWidth(3), third);
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 60);

    // Taken after the drag: a column pulled from 100 to 160 in a viewport of 400 has a share of
    // 0.4, and must come to about 154 when the viewport narrows to 384.
    const double share = double(list->columnWidth(1)) / list->viewport()->width();
    addRows(40);  // the vertical scroll bar narrows the viewport; the dragged share stays
    list->doItemsLayout();
    QApplication::processEvents();
    EXPECT_NEAR(list->columnWidth(1), share * list->viewport()->width(), 1);
}

// Column 0 lies hidden before the first shown column, column 4 after the last.
TEST_F(ListTest, HiddenDataColumnsCannotBeDraggedOpen) {
    window.show();
    const int first = list->columnWidth(1);
    // Starts at the left end of the header, where the zero-width column 0 has its edge. Neither
    // that column nor the first shown one may change.
    testing_support::dragHeading(list, 1, 50);
    EXPECT_TRUE(list->isColumnHidden(0));
    EXPECT_EQ(list->columnWidth(1), first);

    const int last = list->columnWidth(3);
    // Columns 3 and 4 end at the same place, as column 4 has no width. The drag must go to the
    // shown one, which grows by the full 50.
    testing_support::dragHeading(list, testing_support::headingEdge(list, 3), 50);
    EXPECT_TRUE(list->isColumnHidden(4));
    EXPECT_EQ(list->columnWidth(3), last + 50);
}

// Notes each heading as a header draws it.
class DrawnHeadings : public QProxyStyle {
public:
    // Reads the text from the style option, so it sees what is handed over for drawing and not the
    // heading the list holds. Other header elements come with the same option type, hence the test
    // for the label, and the base call still paints everything.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (const auto* heading = qstyleoption_cast<const QStyleOptionHeader*>(option);
            heading && element == CE_HeaderLabel)
            drawn[heading->section] = heading->text;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    // Mutable because drawControl is const in QStyle. A section drawn twice keeps its latest text;
    // one not drawn reads as an empty string.
    mutable QMap<int, QString> drawn;
};

// A fitted column is as wide as the widest text it holds now, never narrower than its heading, and
// follows the rows as they come and go; the rest column takes what the others leave.
class FittedList : public ListTest {
protected:
    // The base constructor has already built the window. Showing it here gives the list a real
    // viewport before a test takes its first measure, with no rows in it yet.
    FittedList() {
        lines = window.list("linesList");
        window.list("invoiceList")->hide();
        window.show();
    }
    void addLine(const QString& amount) { lines->addRow({"1", "W1", "Widget", "2", amount, "secret"}); }
    // Asks the view for each cell's size hint, the width it wants for that cell rather than the
    // bare text's. An empty list gives 0, so a caller that may meet short texts must take the
    // heading's width as the floor.
    int widestText(int column) const {
        int widest = 0;
        for (int row = 0; row < lines->listCount(); ++row)
            widest = std::max(widest, lines->sizeHintForIndex(lines->model()->index(row, column)).width());
        return widest;
    }
    // Leaves out columns 0 and 5, which are hidden. When the columns fit, this sum equals the
    // viewport's width.
    int shownWidth() const {
        return lines->columnWidth(1) + lines->columnWidth(2) + lines->columnWidth(3) + lines->columnWidth(4);
    }
    Listbox* lines = nullptr;
};

TEST_F(FittedList, FittedColumnsFollowTheirWidestTextAndTheRestColumnTakesWhatIsLeft) {
    const int heading = lines->header()->sectionSizeHint(4);
    EXPECT_GE(lines->columnWidth(4), heading);
    EXPECT_LT(lines->columnWidth(4), heading + 10);  // no room kept for amounts not there
    EXPECT_EQ(shownWidth(), lines->viewport()->width());

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps build on each other. The third makes row 0 the widest, and the fourth removes that
    // row, so the column must shrink back to fit "123,456,789.00".
    const Step steps[] = {
        {"rows added", [this] { lines->addRows({{"1", "W1", "Widget", "2", "12.50"}, {"2", "W2", "Gadget", "1", "8.00"}}); }},
        {"a wider amount added", [this] { addLine("123,456,789.00"); }},
        {"a cell set wider", [this] { lines->setCell(0, 4, "9,999,999,999.99"); }},
        {"the widest row removed", [this] { lines->removeRow(0); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        QApplication::processEvents();
        // The lower bound shows that the widest text is whole, the upper one that no width is left
        // over from a wider text since removed.
        const int widest = std::max(widestText(4), heading);
        EXPECT_GE(lines->columnWidth(4), widest);
        EXPECT_LT(lines->columnWidth(4), widest + 10);
        EXPECT_EQ(shownWidth(), lines->viewport()->width());
        EXPECT_GE(lines->columnWidth(2), lines->header()->sectionSizeHint(2));
    }
    EXPECT_TRUE(lines->isColumnHidden(0));
    EXPECT_TRUE(lines->isColumnHidden(5));
}

// Short of room, the rest column gives way, its heading cut, before an amount is cut; an amount
// wider than the rest column can make room for scrolls sideways.
TEST_F(FittedList, TheRestColumnGivesWayBeforeAnAmountIsCut) {
    // The full width of "Description", against which the tests below tell that the heading has
    // been cut.
    const int heading = lines->header()->sectionSizeHint(2);
    addLine("123,456,789,012,345,678,901,234,567.00");
    QApplication::processEvents();
    const int givenWay = lines->columnWidth(2);
    EXPECT_LT(givenWay, heading);
    EXPECT_GE(lines->columnWidth(4), widestText(4));
    EXPECT_EQ(shownWidth(), lines->viewport()->width());
    // At this length the rest column still has enough to give, so everything fits. The longer
    // amount set next takes it down to its floor, and what is still lacking becomes scroll range.
    EXPECT_EQ(lines->horizontalScrollBar()->maximum(), 0);

    lines->setCell(0, 4, "123,456,789,012,345,678,901,234,567,890,123,456.00");
    QApplication::processEvents();
    EXPECT_LT(lines->columnWidth(2), givenWay);
    EXPECT_GT(lines->columnWidth(2), lines->header()->fontMetrics().horizontalAdvance(QStringLiteral("D\u2026")));
    EXPECT_GE(lines->columnWidth(4), widestText(4));
    EXPECT_GT(lines->header()->length(), lines->viewport()->width());
    EXPECT_EQ(lines->horizontalScrollBar()->maximum(), lines->header()->length() - lines->viewport()->width());

    // The heading that gave way ends in an ellipsis; the amount's is whole.
    DrawnHeadings headings;
    lines->header()->setStyle(&headings);
    // Paints the header at once into a picture, so the headings are noted without waiting for a
    // paint event.
    lines->header()->grab();
    const QString cut = headings.drawn.value(2);
    // "Description" has 11 characters, so a shorter text that ends in the ellipsis has really lost
    // letters.
    EXPECT_TRUE(cut.startsWith(QLatin1Char('D')) && cut.endsWith(QChar(0x2026)) && cut.size() < 11) << cut.toStdString();
    EXPECT_EQ(headings.drawn.value(4), "Amount");
    // A widget does not own the style set on it, and this one lives on the stack: the header must
    // let go of it before the test ends. The checks above are EXPECTs, which carry on after a
    // failure, so this line is still reached.
    lines->header()->setStyle(nullptr);
}

// A drag to the right edge would make a list of percentages scroll; here the rest column pays for
// the 40 pixels, so the sum stays at the viewport's width.
TEST_F(FittedList, ADraggedColumnKeepsItsWidthThroughNewRowsAndTheRestColumnGivesWay) {
    addLine("12.50");
    QApplication::processEvents();
    const int dragged = lines->columnWidth(4) + 40;
    testing_support::dragHeading(lines, testing_support::headingEdge(lines, 4), 40);
    QApplication::processEvents();
    EXPECT_EQ(lines->columnWidth(4), dragged);
    EXPECT_EQ(shownWidth(), lines->viewport()->width());

    addLine("1,234.50");
    // Adding and removing a row both change the widest amount, which would refit a column that had
    // not been dragged.
    lines->removeRow(0);
    QApplication::processEvents();
    EXPECT_EQ(lines->columnWidth(4), dragged);
    EXPECT_EQ(shownWidth(), lines->viewport()->width());
}

// Texts that fit take what they want and share the room beyond; short of room, the shorter texts
// show whole and the longer share what is left, and the list does not scroll sideways.
TEST_F(ListTest, RestColumnsShareTheRoomByWhatTheirTextsWant) {
    Listbox* notes = window.list("notesList");
    window.list("invoiceList")->hide();
    window.show();
    const auto textWidth = [notes](int column) { return notes->sizeHintForIndex(notes->model()->index(0, column)).width(); };
    const auto shown = [notes] { return notes->columnWidth(0) + notes->columnWidth(1) + notes->columnWidth(2); };

    notes->addRow({"Acme Plumbing", "Paid", "12.50"});
    QApplication::processEvents();
    EXPECT_GE(notes->columnWidth(0), textWidth(0));
    EXPECT_GE(notes->columnWidth(1), textWidth(1));
    // Column 1 is measured by its heading because "Note" wants at least as much as "Paid". Both
    // columns get the same surplus over what they want, give or take one: 41 pixels to spare split
    // into 21 and 20.
    EXPECT_LE(std::abs((notes->columnWidth(0) - textWidth(0)) - (notes->columnWidth(1) - notes->header()->sectionSizeHint(1))), 1);
    EXPECT_EQ(shown(), notes->viewport()->width());

    notes->setCell(0, 0, "Northwestern Industrial Supply Corporation of the Pacific Coast");
    QApplication::processEvents();
    EXPECT_LT(notes->columnWidth(0), textWidth(0));
    EXPECT_EQ(notes->columnWidth(1), notes->header()->sectionSizeHint(1));  // "Paid" wants no more than "Note"
    EXPECT_GE(notes->columnWidth(2), textWidth(2));
    EXPECT_EQ(shown(), notes->viewport()->width());
    EXPECT_EQ(notes->horizontalScrollBar()->maximum(), 0);

    // Now the text wants more than the heading, so the short column grows to it and no further, at
    // the cost of the long one.
    notes->setCell(0, 1, "Paid by check");
    QApplication::processEvents();
    EXPECT_LT(notes->columnWidth(0), textWidth(0));
    EXPECT_GE(notes->columnWidth(1), textWidth(1));
    EXPECT_LE(notes->columnWidth(1), textWidth(1) + 1);
    EXPECT_EQ(shown(), notes->viewport()->width());
}

TEST_F(ListTest, HeadingRowCanBeTurnedOff) {
    EXPECT_FALSE(list->isHeaderHidden());
    EXPECT_TRUE(window.list("plainList")->isHeaderHidden());
    // Rows are not indented for a tree's branches: the first shown column starts at the edge.
    addRows(1);
    EXPECT_EQ(list->visualRect(list->model()->index(0, 1)).left(), 0);
}

TEST_F(ListTest, EvenRowsAreTintedOddRowsKeepTheBackground) {
    addRows(4);
    const QColor tint(237, 243, 254);
    EXPECT_EQ(list->cellBackground(0, 1), tint);
    EXPECT_EQ(list->cellBackground(2, 3), tint);
    // An invalid colour means that the cell has none of its own and the list's base colour shows,
    // as the pixels below confirm.
    EXPECT_FALSE(list->cellBackground(1, 1).isValid());
    EXPECT_FALSE(list->cellBackground(3, 2).isValid());
    EXPECT_FALSE(window.list("plainList")->cellBackground(0, 0).isValid());  // no handler, no tint

    window.show();
    const QImage shot = list->viewport()->grab().toImage();
    const int x = list->viewport()->width() - 3;  // right end of "Amount", clear of text
    const auto pixelOfRow = [&](int row) {
        const QRect rect = list->rowRect(row);
        return QColor(shot.pixel(x, rect.center().y()));
    };
    EXPECT_EQ(pixelOfRow(0), tint);
    EXPECT_EQ(pixelOfRow(2), tint);
    EXPECT_NE(pixelOfRow(1), tint);
    EXPECT_EQ(pixelOfRow(1), list->palette().color(QPalette::Base));
}

TEST_F(ListTest, ListIndexSelectsAndClears) {
    addRows(3);
    EXPECT_EQ(list->listIndex(), -1);
    list->setListIndex(2);
    EXPECT_EQ(list->listIndex(), 2);
    EXPECT_TRUE(list->selected(2));
    list->setListIndex(-1);
    EXPECT_EQ(list->listIndex(), -1);
    list->removeRow(0);
    EXPECT_EQ(list->listCount(), 2);
    EXPECT_EQ(list->cell(0, 0), "1");
    EXPECT_THROW(list->cell(5, 0), std::out_of_range);
    list->deleteAllRows();
    EXPECT_EQ(list->listCount(), 0);
}

// Code 2 centres and 3 aligns right; column 1, given no code, stays left. Setting them between two
// addRows calls covers a row already there and one added later. The mask drops the vertical bits
// of the alignment.
TEST_F(ListTest, AlignmentCodesApplyToRowsBeforeAndAfter) {
    addRows(1);
    list->setColumnAlignment(3, 3);
    list->setColumnAlignment(2, 2);
    addRows(1);
    for (int row : {0, 1}) {
        EXPECT_EQ(list->model()->index(row, 3).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        EXPECT_EQ(list->model()->index(row, 2).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        EXPECT_EQ(list->model()->index(row, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    }
    EXPECT_EQ(list->columnAlignment(3), 3);
}

TEST_F(ListTest, RowsCanBeBoldOrItalic) {
    addRows(2);
    list->setRowStyle(1, true, false);
    EXPECT_TRUE(list->rowBold(1));
    EXPECT_FALSE(list->rowItalic(1));
    EXPECT_FALSE(list->rowBold(0));
    // Asks the model for the font as well, so the style is seen to reach a cell's drawing and not
    // just the row's flag.
    EXPECT_TRUE(list->model()->index(1, 3).data(Qt::FontRole).value<QFont>().bold());
}

TEST_F(ListTest, DoubleClickReportsTheRow) {
    addRows(3);
    window.show();
    const QRect rect = list->rowRect(1);
    // The click goes to the viewport, since rowRect is in its coordinates and a scroll area takes
    // its mouse events there.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(doubleClicked, QList<int>{1});
    EXPECT_EQ(list->listIndex(), 1);
}

}  // namespace

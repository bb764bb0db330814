/*
 * Draws a report's list page by page from its layout: the frame and headings, then the page's
 * rows, and the total box on the last page. drawPage makes a ReportPage from the canvas size, and
 * the layout's x positions pass through it before anything is drawn. Cells and total are read back
 * from the printed list, not from the database. Pages must be counted for the same size they are
 * drawn on, since drawPage finds the last page by that count.
 */
#include "reports/ReportPrinter.h"
#include "platform/Conversions.h"
#include "platform/printjob/pages/PageCanvas.h"
#include "platform/printjob/pages/TextRoom.h"
#include "reports/ReportText.h"
#include <algorithm>
#include <vector>

namespace reports {

namespace {

constexpr int kTitleY = 20;
constexpr int kHeadingY = 85;
constexpr int kCharacterWidth = 7;
constexpr const char* kHeadFont = "Lucida Grande";

using platform::drawInRoom;
using platform::TextRoom;

// Reckons 7 points a character instead of measuring: "1,234.50" has 8, so with its right edge at
// 563 it starts at 507.
double rightAligned(double rightEdge, const QString& measured) {
    return rightEdge - kCharacterWidth * static_cast<double>(measured.size());
}

// The column of the frame that holds the layout's x, between the separators or the frame's
// sides around it, on the page.
TextRoom columnAt(const PrintLayout& layout, const ReportPage& page, double x) {
    // Works in the layout's own points and turns to the page's only at the end. In the check
    // layout, x 185 lies between the separators 180 and 335.
    double left = kFrameLeft;
    double right = kFrameRight;
    for (int separator : layout.separators) {
        if (separator < x)
            left = std::max<double>(left, separator);
        else
            right = std::min<double>(right, separator);
    }
    return platform::roomBetween(page.x(left), page.x(right));
}

// A row step as it stands on the page: a cell's x (a right-aligned one's right edge) and the
// room it keeps to, its column's, which a right-aligned cell ends at its right edge.
struct PlacedStep {
    // Points into the layout's steps, so it must not outlive them.
    const RowStep* step;
    double x;
    TextRoom room;
};

// Worked out once a page, as it is the same for every row. The order of steps is kept, because a
// font step acts on the cells after it.
std::vector<PlacedStep> placedSteps(const PrintLayout& layout, const ReportPage& page) {
    std::vector<PlacedStep> placed;
    placed.reserve(layout.rowSteps.size());
    for (const RowStep& step : layout.rowSteps) {
        const double x = page.x(step.x);
        // Takes the layout's x, not the placed one, since the separators are compared in layout
        // points. A font step gets a room too, which drawRow never uses.
        TextRoom room = columnAt(layout, page, step.x);
        if (step.right) room.right = std::min(room.right, x);
        placed.push_back({&step, x, room});
    }
    return placed;
}

void drawPageHead(platform::PageCanvas& canvas, const PrintedList& printed, const ReportPage& page) {
    const PrintLayout& layout = printed.layout;
    const double right = page.frameRight();
    const double bottom = page.frameBottom();
    canvas.setPenWidth(1);
    canvas.drawLine(kFrameLeft, kFrameTop, right, kFrameTop);
    canvas.drawLine(kFrameLeft, kFrameTop, kFrameLeft, bottom);
    canvas.drawLine(kFrameLeft, bottom, right, bottom);
    canvas.drawLine(right, bottom, right, kFrameTop);
    for (int x : layout.separators) canvas.drawLine(page.x(x), kFrameTop, page.x(x), bottom);
    canvas.setTextFont(kHeadFont);
    canvas.setTextSize(24);
    const double titleX = page.x(layout.title.x);
    drawInRoom(canvas, layout.title.text, titleX, kTitleY, {titleX, platform::endBeforeRule(right)});
    canvas.setTextSize(kTextSize);
    // Runs between title and headings, with the head font and the 12-point size set. A font or
    // size it changes stays in force for the headings.
    if (printed.pageHeadExtra) printed.pageHeadExtra(canvas, page);
    for (const PrintText& heading : layout.headings)
        drawInRoom(canvas, heading.text, page.x(heading.x), kHeadingY, columnAt(layout, page, heading.x));
}

void drawRow(platform::PageCanvas& canvas, const PrintedList& printed, const std::vector<PlacedStep>& steps, int row,
             int y) {
    for (const PlacedStep& placed : steps) {
        const RowStep& step = *placed.step;
        // The font holds until the next font step, also into the next row, so a layout that ends
        // in Courier must start each row with its own font.
        if (step.font) {
            canvas.setTextFont(step.font);
            continue;
        }
        QString text = printed.rows.cell(row, step.column);
        if (step.cut > 0) text = text.left(step.cut) + QString::fromUtf8(step.cutMark);
        // Right alignment counts the text as drawn, after any cut.
        drawInRoom(canvas, text, step.right ? rightAligned(placed.x, text) : placed.x, y, placed.room);
    }
}

void drawTotalBox(platform::PageCanvas& canvas, const PrintedList& printed, const ReportPage& page) {
    const TotalBox& box = *printed.layout.totalBox;
    const double left = page.x(box.left);
    const double right = page.x(box.right);
    canvas.drawLine(left, page.frameBottom(), left, page.boxBottom());
    canvas.drawLine(left, page.boxBottom(), right, page.boxBottom());
    canvas.drawLine(right, page.boxBottom(), right, page.frameBottom());
    // The sum is given the whole list, not only the rows of the last page.
    const platform::Decimal total = box.source == TotalSource::TotalLabel ? shownAmount(printed.totalLabel)
                                                                        : columnSum(printed.rows, box.sumColumn);
    // With an owed word, a total of -12 is drawn as the amount 12, a space and the word; zero and
    // above are drawn plainly.
    const QString value = box.owedWord && total.sign() < 0
                              ? amountText(-total) + QLatin1Char(' ') + QString::fromUtf8(box.owedWord)
                              : amountText(total);
    canvas.setTextFont(box.font);
    const double labelX = page.x(box.label.x);
    drawInRoom(canvas, box.label.text, labelX, page.boxBaseline(), {labelX, platform::endBeforeRule(left)});
    // A value measured on its plain number is wider than measured: it may take the box up to its side.
    const double valueRight = page.x(box.valueRight);
    TextRoom valueRoom = platform::roomBetween(left, right);
    if (!box.measuredOnPlainNumber) valueRoom.right = valueRight;
    drawInRoom(canvas, value, rightAligned(valueRight, box.measuredOnPlainNumber ? platform::Str(total) : value),
               page.boxBaseline(), valueRoom);
}

}  // namespace

QSizeF ListPrintout::pageFor(QSizeF room) const { return reportPageFor(room); }

int ListPrintout::countPages(QSizeF page, platform::ApartWork&) const {
    return ReportPage(page).pageCount(printed_.rows.rowCount());
}

void ListPrintout::drawPage(int page, platform::PageCanvas& canvas) const {
    const ReportPage onPage(canvas.pageSize());
    drawPageHead(canvas, printed_, onPage);
    const int first = onPage.firstRow(page);
    // Can equal `first`: with 31 rows and room for 31 a page, pageCount gives 2, and the second
    // page has no rows, only its head and the total box.
    const int end = std::min(first + onPage.rowsOn(page), printed_.rows.rowCount());
    const std::vector<PlacedStep> steps = placedSteps(printed_.layout, onPage);
    int y = page == 0 ? kFirstRowY : kLaterFirstRowY;
    for (int row = first; row < end; ++row, y += kRowStep) drawRow(canvas, printed_, steps, row, y);
    if (page == onPage.pageCount(printed_.rows.rowCount()) - 1 && printed_.layout.totalBox)
        drawTotalBox(canvas, printed_, onPage);
}

}  // namespace reports

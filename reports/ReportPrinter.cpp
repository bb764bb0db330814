#include "reports/ReportPrinter.h"
#include "platform/Conversions.h"
#include "platform/printing/PageCanvas.h"
#include "platform/printing/TextRoom.h"
#include "reports/ReportText.h"
#include <algorithm>

namespace reports {

namespace {

constexpr int kTitleY = 20;
constexpr int kHeadingY = 85;
constexpr int kFirstRowY = 110;
constexpr int kLaterFirstRowY = 115;
constexpr int kRowStep = 17;
constexpr int kRowsPerPage = 31;
constexpr int kBoxBottom = 670;
constexpr int kBoxTextY = 665;
constexpr int kCharacterWidth = 7;
constexpr const char* kHeadFont = "Lucida Grande";

using platform::drawInRoom;
using platform::TextRoom;

int rightAligned(int rightEdge, const QString& measured) {
    return rightEdge - kCharacterWidth * static_cast<int>(measured.size());
}

// The column of the frame that holds x, between the separators or the frame's sides around it.
TextRoom columnAt(const PrintLayout& layout, double x) {
    double left = kFrameLeft;
    double right = kFrameRight;
    for (int separator : layout.separators) {
        if (separator < x)
            left = std::max<double>(left, separator);
        else
            right = std::min<double>(right, separator);
    }
    return platform::roomBetween(left, right);
}

// A cell keeps to its column; a right-aligned one ends at its right edge.
void drawCell(platform::PageCanvas& canvas, const PrintLayout& layout, const RowStep& step, const QString& text,
              int y) {
    TextRoom room = columnAt(layout, step.x);
    if (step.right) room.right = std::min<double>(room.right, step.x);
    drawInRoom(canvas, text, step.right ? rightAligned(step.x, text) : step.x, y, room);
}

void drawPageHead(platform::PageCanvas& canvas, const PrintedList& printed) {
    const PrintLayout& layout = printed.layout;
    canvas.setPenWidth(1);
    canvas.drawLine(kFrameLeft, kFrameTop, kFrameRight, kFrameTop);
    canvas.drawLine(kFrameLeft, kFrameTop, kFrameLeft, kFrameBottom);
    canvas.drawLine(kFrameLeft, kFrameBottom, kFrameRight, kFrameBottom);
    canvas.drawLine(kFrameRight, kFrameBottom, kFrameRight, kFrameTop);
    for (int x : layout.separators) canvas.drawLine(x, kFrameTop, x, kFrameBottom);
    canvas.setTextFont(kHeadFont);
    canvas.setTextSize(24);
    drawInRoom(canvas, layout.title.text, layout.title.x, kTitleY, {double(layout.title.x), platform::endBeforeRule(kFrameRight)});
    canvas.setTextSize(12);
    if (printed.pageHeadExtra) printed.pageHeadExtra(canvas);
    for (const PrintText& heading : layout.headings)
        drawInRoom(canvas, heading.text, heading.x, kHeadingY, columnAt(layout, heading.x));
}

void drawRow(platform::PageCanvas& canvas, const PrintedList& printed, int row, int y) {
    for (const RowStep& step : printed.layout.rowSteps) {
        if (step.font) {
            canvas.setTextFont(step.font);
            continue;
        }
        QString text = printed.rows.cell(row, step.column);
        if (step.cut > 0) text = text.left(step.cut) + QString::fromUtf8(step.cutMark);
        drawCell(canvas, printed.layout, step, text, y);
    }
}

void drawTotalBox(platform::PageCanvas& canvas, const PrintedList& printed) {
    const TotalBox& box = *printed.layout.totalBox;
    canvas.drawLine(box.left, kFrameBottom, box.left, kBoxBottom);
    canvas.drawLine(box.left, kBoxBottom, box.right, kBoxBottom);
    canvas.drawLine(box.right, kBoxBottom, box.right, kFrameBottom);
    if (box.onlyWithRows && printed.rows.rowCount() == 0) return;
    const double total = box.source == TotalSource::TotalLabel ? platform::CDbl(printed.totalLabel)
                                                               : columnSum(printed.rows, box.sumColumn);
    const QString value = amountText(total);
    canvas.setTextFont(box.font);
    drawInRoom(canvas, box.label.text, box.label.x, kBoxTextY, {double(box.label.x), platform::endBeforeRule(box.left)});
    // A value measured on its plain number is wider than measured: it may take the box up to its side.
    TextRoom valueRoom = platform::roomBetween(box.left, box.right);
    if (!box.measuredOnPlainNumber) valueRoom.right = box.valueRight;
    drawInRoom(canvas, value, rightAligned(box.valueRight, box.measuredOnPlainNumber ? platform::Str(total) : value),
               kBoxTextY, valueRoom);
}

// A page ends right after its 31st row, also when no row follows.
int lastPage(const PrintedList& printed) { return printed.rows.rowCount() / kRowsPerPage; }

}  // namespace

int ListPrintout::countPages(QSizeF, platform::ApartWork&) const { return lastPage(printed_) + 1; }

void ListPrintout::drawPage(int page, platform::PageCanvas& canvas) const {
    drawPageHead(canvas, printed_);
    const int first = page * kRowsPerPage;
    const int end = std::min(first + kRowsPerPage, printed_.rows.rowCount());
    int y = page == 0 ? kFirstRowY : kLaterFirstRowY;
    for (int row = first; row < end; ++row, y += kRowStep) drawRow(canvas, printed_, row, y);
    if (page == lastPage(printed_) && printed_.layout.totalBox) drawTotalBox(canvas, printed_);
}

}  // namespace reports

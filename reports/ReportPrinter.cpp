#include "reports/ReportPrinter.h"
#include "platform/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/printing/PageCanvas.h"
#include "reports/ReportText.h"

namespace reports {

namespace {

constexpr int kFrameLeft = 20;
constexpr int kFrameTop = 95;
constexpr int kFrameRight = 565;
constexpr int kFrameBottom = 650;
constexpr int kTitleY = 20;
constexpr int kHeadingY = 85;
constexpr int kFirstRowY = 110;
constexpr int kLaterFirstRowY = 115;
constexpr int kRowStep = 17;
constexpr int kLastRowY = kFrameBottom - 15;
constexpr int kBoxBottom = 670;
constexpr int kBoxTextY = 665;
constexpr int kCharacterWidth = 7;
constexpr const char* kHeadFont = "Lucida Grande";

int rightAligned(int rightEdge, const QString& measured) {
    return rightEdge - kCharacterWidth * static_cast<int>(measured.size());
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
    canvas.drawString(layout.title.text, layout.title.x, kTitleY);
    canvas.setTextSize(12);
    if (printed.pageHeadExtra) printed.pageHeadExtra(canvas);
    for (const PrintText& heading : layout.headings) canvas.drawString(heading.text, heading.x, kHeadingY);
}

void drawRow(platform::PageCanvas& canvas, const PrintedList& printed, int row, int y) {
    for (const RowStep& step : printed.layout.rowSteps) {
        if (step.font) {
            canvas.setTextFont(step.font);
            continue;
        }
        QString text = printed.list.cell(row, step.column);
        if (step.cut > 0) text = text.left(step.cut) + QString::fromUtf8(step.cutMark);
        canvas.drawString(text, step.right ? rightAligned(step.x, text) : step.x, y);
    }
}

void drawTotalBox(platform::PageCanvas& canvas, const PrintedList& printed) {
    const TotalBox& box = *printed.layout.totalBox;
    canvas.drawLine(box.left, kFrameBottom, box.left, kBoxBottom);
    canvas.drawLine(box.left, kBoxBottom, box.right, kBoxBottom);
    canvas.drawLine(box.right, kBoxBottom, box.right, kFrameBottom);
    if (box.onlyWithRows && printed.list.listCount() == 0) return;
    const double total = box.source == TotalSource::TotalLabel ? platform::CDbl(printed.totalLabel)
                                                               : columnSum(printed.list, box.sumColumn);
    const QString value = amountText(total);
    canvas.setTextFont(box.font);
    canvas.drawString(box.label.text, box.label.x, kBoxTextY);
    canvas.drawString(value, rightAligned(box.valueRight, box.measuredOnPlainNumber ? platform::Str(total) : value),
                      kBoxTextY);
}

}  // namespace

void printList(platform::PageCanvas& canvas, const PrintedList& printed) {
    drawPageHead(canvas, printed);
    int y = kFirstRowY;
    for (int row = 0; row < printed.list.listCount(); ++row) {
        drawRow(canvas, printed, row, y);
        y += kRowStep;
        // The page ends right after its 31st row, also when no row follows.
        if (y > kLastRowY) {
            canvas.nextPage();
            y = kLaterFirstRowY;
            drawPageHead(canvas, printed);
        }
    }
    if (printed.layout.totalBox) drawTotalBox(canvas, printed);
}

}  // namespace reports

#include "reports/ReportPage.h"
#include "platform/printjob/pages/PaperPlacement.h"
#include "platform/printjob/pages/TextRoom.h"
#include <algorithm>
#include <cmath>

namespace reports {

namespace {

constexpr double kLayoutWidth = kFrameRight - kFrameLeft;
// A row stands above the frame's bottom by at least this much.
constexpr int kRowAboveFrameBottom = 15;
// What the total box and the pen of its bottom line take below the frame.
constexpr double kBelowFrame = kTotalBoxHeight + platform::kPenWidth;

// The smallest page laid out for itself: its columns narrowed to no less than 60 %, ten rows
// on every page after the first.
constexpr double kNarrowestScale = 0.6;
constexpr int kFewestRows = 10;
constexpr double kNarrowestPage = kFrameLeft + kLayoutWidth * kNarrowestScale + platform::kPenWidth;
constexpr double kShortestPage =
    kLaterFirstRowY + (kFewestRows - 1) * kRowStep + kRowAboveFrameBottom + kBelowFrame;

int rowsFrom(double firstY, double frameBottom) {
    return int(std::floor((frameBottom - kRowAboveFrameBottom - firstY) / kRowStep)) + 1;
}

// The room's shape, made large enough for the columns and rows: scaled down, what lies right of
// the frame's left side fills the room.
QSizeF largeEnoughPage(QSizeF room) {
    if (room.width() >= kNarrowestPage && room.height() >= kShortestPage) return room;
    const double scale =
        std::min((room.width() - kFrameLeft) / (kNarrowestPage - kFrameLeft), room.height() / kShortestPage);
    return {kFrameLeft + (room.width() - kFrameLeft) / scale, room.height() / scale};
}

}  // namespace

QSizeF reportPageFor(QSizeF room) {
    const QSizeF page = largeEnoughPage(room);
    const double narrowest = kTextSize * ReportPage(page).columnScale() * platform::placedScale(page, room);
    return narrowest >= platform::kSmallestPrintedSize ? page : QSizeF();
}

ReportPage::ReportPage(QSizeF page)
    : frameRight_(std::floor(std::min<double>(kFrameRight, page.width() - platform::kPenWidth))),
      frameBottom_(std::floor(std::min<double>(kFrameBottom, page.height() - kBelowFrame))) {
    scale_ = (frameRight_ - kFrameLeft) / kLayoutWidth;
    firstPageRows_ = rowsFrom(kFirstRowY, frameBottom_);
    laterPageRows_ = rowsFrom(kLaterFirstRowY, frameBottom_);
}

int ReportPage::pageCount(int rowCount) const {
    return rowCount < firstPageRows_ ? 1 : 2 + (rowCount - firstPageRows_) / laterPageRows_;
}

}  // namespace reports

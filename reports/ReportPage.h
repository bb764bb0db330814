#pragma once
// How a report's table takes the page it is printed on. On Letter and A4 it stands as its
// layout draws it: the frame (20, 95)-(565, 650), 31 rows a page. A narrower page narrows the
// columns (every x scaled towards the frame's left side, each text narrowed to its room), and a
// shorter one raises the frame's bottom, with the total box under it, so that it holds fewer
// rows. A page too small for the columns and rows to stay readable takes the table of a larger
// one, which is scaled down to fit it whole, as far as its text keeps the floor of printed text.
#include "reports/PrintLayout.h"
#include <QSizeF>
#include <cmath>

namespace reports {

// Rows stand 17 points apart from y 110 on the first page and from 115 on the others.
constexpr int kFirstRowY = 110;
constexpr int kLaterFirstRowY = 115;
constexpr int kRowStep = 17;
constexpr int kTotalBoxHeight = 20;
// The headings, rows and total are the smallest text of a page.
constexpr int kTextSize = 12;

// The page a report lays itself out for where the paper leaves it `room` points; empty where its
// 12-point text, scaled down with the page and narrowed as much as its columns, would be below the
// floor of printed text. A value its narrowed column does not hold is narrowed further, to fit it.
QSizeF reportPageFor(QSizeF room);

class ReportPage {
public:
    explicit ReportPage(QSizeF page);

    // Where a layout's x stands on this page: on a whole point, as on Letter, so that a text keeps
    // its room from the rules in the printed file too.
    double x(double layoutX) const { return std::round(kFrameLeft + (layoutX - kFrameLeft) * scale_); }
    // How far the columns are narrowed: 1 where they stand as the layout draws them.
    double columnScale() const { return scale_; }
    double frameRight() const { return frameRight_; }
    double frameBottom() const { return frameBottom_; }
    // The total box hangs under the frame; its texts stand on a baseline 15 points under it.
    double boxBottom() const { return frameBottom_ + kTotalBoxHeight; }
    double boxBaseline() const { return frameBottom_ + 15; }

    // A page ends right after its last row, also when no row follows.
    int pageCount(int rowCount) const;
    int firstRow(int page) const { return page == 0 ? 0 : firstPageRows_ + (page - 1) * laterPageRows_; }
    int rowsOn(int page) const { return page == 0 ? firstPageRows_ : laterPageRows_; }

private:
    double scale_;
    double frameRight_;
    double frameBottom_;
    int firstPageRows_;
    int laterPageRows_;
};

}  // namespace reports

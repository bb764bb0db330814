/*
 * Lines and pictures are painted at once, while texts wait in page_ until endPage() sorts and
 * paints them. A line therefore lies under the texts still waiting when it is drawn, even those
 * drawn before it. The setters only change the style or pen in hand; the font is looked up when a
 * text is drawn or measured. Texts and strokes share one cached transform, which useTransform()
 * changes only when it differs.
 */
#include "platform/printjob/pages/QtPageCanvas.h"
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace platform {

namespace {

constexpr double kPointsPerInch = 72.0;

// Whether the painter can place a text at `at` points exactly.
bool onFixedGrid(double at) { return std::abs(at) < 1 << 20 && at * 64 == std::floor(at * 64); }

}  // namespace

QtPageCanvas::QtPageCanvas(const Sheet& sheet, QSizeF page, const PagePlacement& placement)
    : sheet_(sheet), pageSize_(page), painter_(sheet.painter) {
    const double scale = sheet.resolution / kPointsPerInch;
    points_ = QTransform::fromScale(scale, scale);
    // The shift comes before the placement's scale, so it counts in points of the paper and is not
    // scaled down with the page.
    points_.translate(placement.origin.x(), placement.origin.y());
    points_.scale(placement.scale, placement.scale);
    painter_.setWorldTransform(points_);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(Qt::black);
    painter_.setBrush(Qt::black);
}

const QtPageCanvas::MadeFont& QtPageCanvas::madeFont() const {
    MadeFont& made = fonts_[style_];
    if (!made.font) {
        // The map keeps one entry a style, and the font behind its pointer stays where it is, so
        // byOrdinal_ can point to it for the canvas's life.
        made.font = std::make_unique<PrintedFont>(style_.name, style_.size, style_.bold, style_.italic);
        made.ordinal = int(byOrdinal_.size());
        byOrdinal_.push_back(made.font.get());
    }
    return made;
}

void QtPageCanvas::useTransform(double scale, QPointF origin) {
    // The defaults, scale 1 at the origin, match the transform set by the constructor, so the
    // first unscaled text or line sets none.
    if (scale == scale_ && origin == origin_) return;
    scale_ = scale;
    origin_ = origin;
    QTransform at = points_;
    at.translate(origin.x(), origin.y());
    at.scale(scale, 1);
    painter_.setWorldTransform(at);
}

void QtPageCanvas::drawString(const QString& text, double x, double baseline, double maxWidth) {
    const MadeFont& made = madeFont();
    const double narrowing = made.font->narrowing(text, maxWidth);
    if (narrowing <= 0) return;  // no room at all
    const double scale = made.font->stretch() * narrowing;
    // Where the painter would cut the text's place, its origin moves to the place instead.
    const bool gridX = scale == 1 && onFixedGrid(x);
    const bool gridY = onFixedGrid(baseline);
    // At scale 1, a text at (100, 50.5) keeps origin (0, 0). At scale 0.9 its origin is (100, 0),
    // which the other texts of that column and scale share.
    page_.push_back({made.ordinal, scale, QPointF(gridX ? 0 : x, gridY ? 0 : baseline),
                     QPointF(gridX ? x : 0, gridY ? baseline : 0), text});
}

void QtPageCanvas::endPage() {
    // Stable, so texts of equal font, scale and origin are painted in the order they were drawn.
    std::stable_sort(page_.begin(), page_.end(), [](const Placed& a, const Placed& b) {
        return std::make_tuple(a.font, a.scale, a.origin.x(), a.origin.y()) <
               std::make_tuple(b.font, b.scale, b.origin.x(), b.origin.y());
    });
    for (const Placed& placed : page_) {
        if (placed.font != painted_) {
            painter_.setFont(byOrdinal_[std::size_t(placed.font)]->font());
            painted_ = placed.font;
        }
        useTransform(placed.scale, placed.origin);
        painter_.drawText(placed.at, placed.text);
    }
    page_.clear();
}

void QtPageCanvas::drawLine(double x1, double y1, double x2, double y2) {
    useTransform(1, {});
    // Straight strokes are the pen's rectangle dragged from one end to the other.
    if (y1 == y2) {
        // The pen hangs right of and below its point: with a one-point pen, a line from 20 to 565
        // at y 95 fills 20 to 566 across and 95 to 96 down.
        painter_.fillRect(QRectF(std::min(x1, x2), y1, std::abs(x2 - x1) + penWidth_, penHeight_), Qt::black);
    } else if (x1 == x2) {
        painter_.fillRect(QRectF(x1, std::min(y1, y2), penWidth_, std::abs(y2 - y1) + penHeight_), Qt::black);
    } else {
        painter_.save();
        painter_.setPen(QPen(Qt::black, std::max(penWidth_, penHeight_), Qt::SolidLine, Qt::SquareCap));
        // QPen centres its stroke on the line, so half the pen's size moves it to where the
        // hanging pen would draw.
        const QPointF offset(penWidth_ / 2, penHeight_ / 2);
        painter_.drawLine(QPointF(x1, y1) + offset, QPointF(x2, y2) + offset);
        painter_.restore();
    }
}

void QtPageCanvas::drawPicture(const QImage& picture, double x, double y) {
    drawPicture(picture, x, y, picture.width(), picture.height());
}

void QtPageCanvas::drawPicture(const QImage& picture, double x, double y, double width, double height) {
    // What was drawn before the picture stays under it.
    endPage();
    useTransform(1, {});
    painter_.drawImage(QRectF(x, y, width, height), picture);
}

void QtPageCanvas::nextPage() {
    // The texts must be painted before the device turns the page, or they would land on the next
    // one.
    endPage();
    sheet_.device.newPage();
}

}  // namespace platform

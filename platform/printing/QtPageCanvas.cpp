#include "platform/printing/QtPageCanvas.h"
#include "platform/printing/PrintedPage.h"
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>

namespace platform {

namespace {

constexpr double kPointsPerInch = 72.0;

// Whether the painter can place a text at `at` points exactly.
bool onFixedGrid(double at) { return std::abs(at) < 1 << 20 && at * 64 == std::floor(at * 64); }

}  // namespace

QtPageCanvas::QtPageCanvas(const Sheet& sheet) : sheet_(sheet), painter_(sheet.painter) {
    const double scale = sheet.resolution / kPointsPerInch;
    points_ = QTransform::fromScale(scale, scale);
    points_.translate(printableShift(sheet.unprintable).x(), printableShift(sheet.unprintable).y());
    painter_.setWorldTransform(points_);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(Qt::black);
    painter_.setBrush(Qt::black);
}

const PrintedFont& QtPageCanvas::font() const {
    std::unique_ptr<PrintedFont>& made = fonts_[style_];
    if (!made) made = std::make_unique<PrintedFont>(style_.name, style_.size, style_.bold, style_.italic);
    return *made;
}

void QtPageCanvas::atPoints() {
    if (atPoints_) return;
    atPoints_ = true;
    painter_.setWorldTransform(points_);
}

void QtPageCanvas::drawString(const QString& text, double x, double baseline, double maxWidth) {
    const PrintedFont& printed = font();
    const double narrowing = printed.narrowing(text, maxWidth);
    if (narrowing <= 0) return;  // no room at all
    if (painted_ != &printed) {
        painter_.setFont(printed.font());
        painted_ = &printed;
    }
    const double scale = printed.stretch() * narrowing;
    // The painter places a text at a 64th of a point: a text elsewhere, or stretched, is drawn
    // from an origin of its own, so that it stands exactly where it is drawn.
    if (scale == 1 && onFixedGrid(x) && onFixedGrid(baseline)) {
        atPoints();
        painter_.drawText(QPointF(x, baseline), text);
        return;
    }
    QTransform at = points_;
    at.translate(x, baseline);
    at.scale(scale, 1);
    painter_.setWorldTransform(at);
    atPoints_ = false;
    painter_.drawText(QPointF(0, 0), text);
}

void QtPageCanvas::drawLine(double x1, double y1, double x2, double y2) {
    atPoints();
    // Straight strokes are the pen's rectangle dragged from one end to the other.
    if (y1 == y2) {
        painter_.fillRect(QRectF(std::min(x1, x2), y1, std::abs(x2 - x1) + penWidth_, penHeight_), Qt::black);
    } else if (x1 == x2) {
        painter_.fillRect(QRectF(x1, std::min(y1, y2), penWidth_, std::abs(y2 - y1) + penHeight_), Qt::black);
    } else {
        painter_.save();
        painter_.setPen(QPen(Qt::black, std::max(penWidth_, penHeight_), Qt::SolidLine, Qt::SquareCap));
        const QPointF offset(penWidth_ / 2, penHeight_ / 2);
        painter_.drawLine(QPointF(x1, y1) + offset, QPointF(x2, y2) + offset);
        painter_.restore();
    }
}

void QtPageCanvas::drawPicture(const QImage& picture, double x, double y) {
    drawPicture(picture, x, y, picture.width(), picture.height());
}

void QtPageCanvas::drawPicture(const QImage& picture, double x, double y, double width, double height) {
    atPoints();
    painter_.drawImage(QRectF(x, y, width, height), picture);
}

void QtPageCanvas::nextPage() { sheet_.device.newPage(); }

}  // namespace platform

#include "platform/printing/QtPageCanvas.h"
#include "platform/printing/PrintedPage.h"
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <cmath>

namespace platform {

namespace {

constexpr double kPointsPerInch = 72.0;

// What a printer cannot print on, in points; nothing for a PDF file.
QMarginsF unprintableMargins(const QPrinter& printer) {
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    return layout.minimumMargins();
}

}  // namespace

QtPageCanvas::QtPageCanvas(QPrinter& printer) : printer_(printer) {
    if (!painter_.begin(&printer_)) return;
    const double scale = printer_.resolution() / kPointsPerInch;
    painter_.scale(scale, scale);
    painter_.translate(printableShift(unprintableMargins(printer_)));
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(Qt::black);
    applyFont();
}

QtPageCanvas::~QtPageCanvas() {
    if (painter_.isActive()) painter_.end();
}

bool QtPageCanvas::finish() { return painter_.isActive() && painter_.end(); }

void QtPageCanvas::setTextFont(const QString& name) { changeFont(name_, name); }

void QtPageCanvas::setTextSize(int points) { changeFont(size_, points); }

void QtPageCanvas::setBold(bool on) { changeFont(bold_, on); }

void QtPageCanvas::setItalic(bool on) { changeFont(italic_, on); }

void QtPageCanvas::drawString(const QString& text, double x, double baseline, double maxWidth) {
    const double narrowing = font_.narrowing(text, maxWidth);
    if (narrowing <= 0) return;  // no room at all
    painter_.save();
    painter_.setPen(Qt::black);
    painter_.translate(x, baseline);
    painter_.scale(font_.stretch() * narrowing, 1);
    painter_.drawText(QPointF(0, 0), text);
    painter_.restore();
}

void QtPageCanvas::drawLine(double x1, double y1, double x2, double y2) {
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
    painter_.drawImage(QRectF(x, y, width, height), picture);
}

void QtPageCanvas::nextPage() { printer_.newPage(); }

QSizeF QtPageCanvas::pageSize() const { return printer_.paperRect(QPrinter::Point).size(); }

void QtPageCanvas::applyFont() {
    font_ = PrintedFont(name_, size_, bold_, italic_);
    painter_.setFont(font_.font());
}

}  // namespace platform

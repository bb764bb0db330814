#include "platform/printjob/pages/PaperPlacement.h"
#include <QRectF>
#include <algorithm>

namespace platform {

namespace {

// Every layout starts its frames and texts 20 points from the paper's left edge; a page keeps
// as much from the right and bottom edges.
constexpr double kLayoutMargin = 20;

// The part of the paper the layouts draw on, right of their own left margin: within what the
// printer can print on, and the margins from the paper's edges.
QRectF drawnArea(QSizeF paper, const QMarginsF& unprintable) {
    const double across = std::min(kLayoutMargin, paper.width() / 4);
    const double down = std::min(kLayoutMargin, paper.height() / 4);
    return QRectF(QPointF(std::max(across, unprintable.left()), unprintable.top()),
                  QPointF(paper.width() - std::max(across, unprintable.right()),
                          paper.height() - std::max(down, unprintable.bottom())));
}

}  // namespace

QPageSize localePaper(const QLocale& locale) {
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

QPointF printableShift(const QMarginsF& unprintable) {
    return {std::max(0.0, unprintable.left() - kLayoutMargin), std::max(0.0, unprintable.top())};
}

QSizeF pageRoom(QSizeF paper, const QMarginsF& unprintable) {
    const QRectF area = drawnArea(paper, unprintable);
    return {kLayoutMargin + area.width(), area.height()};
}

double placedScale(QSizeF page, QSizeF room) {
    if (page.width() <= room.width() && page.height() <= room.height()) return 1;
    return std::min((room.width() - kLayoutMargin) / (page.width() - kLayoutMargin), room.height() / page.height());
}

PagePlacement placePage(QSizeF page, QSizeF paper, const QMarginsF& unprintable) {
    const double scale = placedScale(page, pageRoom(paper, unprintable));
    if (scale == 1) return {printableShift(unprintable), 1};
    const QRectF area = drawnArea(paper, unprintable);
    const double drawnWidth = page.width() - kLayoutMargin;
    return {QPointF(area.left() - kLayoutMargin * scale + (area.width() - drawnWidth * scale) / 2,
                    area.top() + (area.height() - page.height() * scale) / 2),
            scale};
}

}  // namespace platform

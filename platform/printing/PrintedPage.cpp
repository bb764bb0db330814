#include "platform/printing/PrintedPage.h"
#include <algorithm>

namespace platform {

namespace {

// Every layout starts its frames and texts 20 points from the paper's left edge.
constexpr double kLayoutLeftMargin = 20;

}  // namespace

QPageSize localePaper(const QLocale& locale) {
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

QPointF printableShift(const QMarginsF& unprintable) {
    return {std::max(0.0, unprintable.left() - kLayoutLeftMargin), std::max(0.0, unprintable.top())};
}

}  // namespace platform

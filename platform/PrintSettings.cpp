/*
 * Derives the page geometry, in points, from the stored paper, orientation and margins.
 */
#include "platform/PrintSettings.h"
#include <QRectF>

namespace platform {

QPageLayout PrintSettings::pageLayout() const {
    return QPageLayout(paper, orientation, margins, QPageLayout::Point);
}

QRectF PrintSettings::paperRect() const { return pageLayout().fullRect(QPageLayout::Point); }

QRectF PrintSettings::pageRect() const { return pageLayout().paintRect(QPageLayout::Point); }

QMarginsF PrintSettings::unprintableOnPage() const {
    if (orientation == QPageLayout::Portrait) return unprintable;
    // Upright margins of left 10, top 20, right 30, bottom 40 become left 40, top 10, right 20,
    // bottom 30.
    return QMarginsF(unprintable.bottom(), unprintable.left(), unprintable.top(), unprintable.right());
}

}  // namespace platform

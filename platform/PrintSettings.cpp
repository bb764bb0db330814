#include "platform/PrintSettings.h"

namespace platform {

QPageLayout PrintSettings::pageLayout() const {
    return QPageLayout(paper, orientation, margins, QPageLayout::Point);
}

QRectF PrintSettings::paperRect() const { return pageLayout().fullRect(QPageLayout::Point); }

QRectF PrintSettings::pageRect() const { return pageLayout().paintRect(QPageLayout::Point); }

}  // namespace platform

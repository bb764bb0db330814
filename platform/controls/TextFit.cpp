/*
 * Tries ever smaller pixel sizes until the text fits; a font sized in points reports -1 and
 * returns unchanged.
 */
#include "TextFit.h"
#include <QFontMetrics>

namespace platform {

QFont fittedFont(QFont font, const QString& text, int room) {
    constexpr int kSmallestPixelSize = 8;
    while (font.pixelSize() > kSmallestPixelSize && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

}  // namespace platform

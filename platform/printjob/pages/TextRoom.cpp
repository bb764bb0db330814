/*
 * Clamps a text's start to its room's left edge and passes on the width left to the right edge.
 */
#include "platform/printjob/pages/TextRoom.h"
#include "platform/printjob/pages/PageCanvas.h"
#include <algorithm>

namespace platform {

void drawInRoom(PageCanvas& canvas, const QString& text, double x, double baseline, TextRoom room) {
    const double left = std::max(x, room.left);
    canvas.drawString(text, left, baseline, room.right - left);
}

}  // namespace platform

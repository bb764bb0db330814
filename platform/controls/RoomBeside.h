#pragma once
// Where a single-line label stands when its text, at the smallest size it is drawn in, is wider
// than its place in the control table: it takes the room beside that place that no other control
// shown in its row takes, inside its parent and any frame around it, first on the side its text
// opens towards (the left of a right-aligned text, the right of a left-aligned one, both sides of
// a centred one), then on the other. A total then shows whole where the table left it too little
// room, and stays where it was.
#include <QRect>
#include <Qt>

class QWidget;

namespace platform {

// `place` is the label's place in its parent's coordinates, `needed` the width of its text; the
// place grown towards that width as far as the room allows.
QRect placeWithRoom(const QWidget& label, const QRect& place, int needed, Qt::Alignment alignment);

}  // namespace platform

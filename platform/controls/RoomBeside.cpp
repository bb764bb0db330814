#include "RoomBeside.h"
#include "Controls.h"
#include <algorithm>

namespace platform {

namespace {

// Kept clear beside a grown label, from the controls and the frame edges around it.
constexpr int kClearance = 4;

// The controls of a tab page lie inside the panel's frame, not the whole page.
QRect insideOf(const QWidget& parent) {
    if (const auto* panel = qobject_cast<const TabPanel*>(parent.parentWidget())) return panel->panelRect();
    return parent.rect();
}

// The leftmost and rightmost x a label at `place` may take: a control beside it in its row stops
// it, a frame around it keeps it inside, and a control that overlaps its place is passed over, as
// the table laid them out so.
std::pair<int, int> freeSpan(const QWidget& label, const QRect& place) {
    const QRect inside = insideOf(*label.parentWidget());
    int left = inside.left();
    int right = inside.right();
    for (const QObject* child : label.parentWidget()->children()) {
        const auto* other = qobject_cast<const QWidget*>(child);
        if (!other || other == &label || other->isHidden() || other->isWindow()) continue;
        const QRect rect = other->geometry();
        const bool inRow = rect.top() <= place.bottom() && rect.bottom() >= place.top();
        if (rect.contains(place)) {
            left = std::max(left, rect.left());
            right = std::min(right, rect.right());
        } else if (inRow && !rect.intersects(place)) {
            if (rect.right() < place.left()) left = std::max(left, rect.right() + 1);
            else right = std::min(right, rect.left() - 1);
        }
    }
    return {std::min(place.left(), left + kClearance), std::max(place.right(), right - kClearance)};
}

}  // namespace

QRect placeWithRoom(const QWidget& label, const QRect& place, int needed, Qt::Alignment alignment) {
    const auto [leftmost, rightmost] = freeSpan(label, place);
    const int more = std::max(0, needed - place.width());
    const int leftFree = place.left() - leftmost;
    const int rightFree = rightmost - place.right();
    int left = 0;
    int right = 0;
    if (alignment & Qt::AlignRight) {
        left = std::min(more, leftFree);
        right = std::min(more - left, rightFree);
    } else if (alignment & Qt::AlignHCenter) {
        const int leftHalf = std::min(more - more / 2, leftFree);
        right = std::min(more - leftHalf, rightFree);
        left = std::min(more - right, leftFree);
    } else {
        right = std::min(more, rightFree);
        left = std::min(more - right, leftFree);
    }
    return place.adjusted(-left, 0, right, 0);
}

}  // namespace platform

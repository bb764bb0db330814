// The divider between the contents pane and the page pane: pressed in the gap, dragged
// with two guide lines, dropped within its bounds.
#include "HelpCanvases.h"
#include "RuvEvaz.h"
#include <QMouseEvent>
#include <QTreeWidget>

namespace help {

// The gap runs from the list's right edge to the page pane. After LayoutPanes(200) the list is 201
// wide and the page starts at 209, so x from 201 to 208 grabs.
bool RuvEvaz::IsCursorGrabbing(int x, int y) const {
    const QRect list = placements_[QStringLiteral("HelpList")].rect;
    const QRect parse = placements_[QStringLiteral("HelpParse")].rect;
    return x > list.width() - 1 && x < parse.left() && y > list.top() && y < height();
}

void RuvEvaz::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (!IsCursorGrabbing(at.x(), at.y())) {
        // An ignored press goes on to the parent widget, and dragging_ stays false, so later moves
        // and the release do nothing here.
        event->ignore();
        return;
    }
    if (QWidget* focused = focusWidget()) focused->clearFocus();
    dragging_ = true;
    crntMouseX = at.x();
    // The guide lines first appear at the list's edge; the first move takes them to the cursor.
    crntRectX = rectOf(QStringLiteral("HelpList")).width() + 2;
    guideLines_->showAt(crntRectX, rectOf(QStringLiteral("HelpList")).top(), height() - 16);
}

void RuvEvaz::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    const int x = event->position().toPoint().x();
    if (x == crntMouseX) return;
    crntRectX = x;
    // Just the guide lines follow the mouse; the panes keep their size until the button is
    // released.
    guideLines_->showAt(crntRectX, rectOf(QStringLiteral("HelpList")).top(), height() - 16);
    crntMouseX = x;
}

void RuvEvaz::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_) return;
    dragging_ = false;
    guideLines_->hideLines();
    const int x = event->position().toPoint().x();
    const int w = width();
    int p = x;
    // In a window 800 wide, a drop at 100 gives 150, one at 639 stays, and one at 640 or beyond
    // gives 620. The left bound is tested first, so it wins in a very narrow window.
    if (x <= 150) p = 150;
    else if (x >= w - 160) p = w - 180;
    LayoutPanes(p);
    // Comes after LayoutPanes because that call changes the media area's rectangles.
    RefitMedia();
}

// Changes the stored rectangles first; applyPlacements at the end puts them into effect together.
void RuvEvaz::LayoutPanes(int p) {
    const int w = width();
    rectOf(QStringLiteral("VertGrabber")).moveLeft(p + 3);
    rectOf(QStringLiteral("HelpTabs")).setWidth(p + 2);
    rectOf(QStringLiteral("HelpList")).setWidth(p + 1);
    rectOf(QStringLiteral("SearchField")).setWidth(p - 90);
    rectOf(QStringLiteral("SearchBtn")).moveLeft(p - 80);
    rectOf(QStringLiteral("SearchList")).setWidth(p + 1);
    QRect& contents = rectOf(QStringLiteral("BtnContents"));
    contents.setWidth(int(p / 2.0));
    QRect& search = rectOf(QStringLiteral("BtnSearch"));
    search.moveLeft(contents.width());
    // Takes what the rounded half leaves: p = 301 gives 150 and 151, so the two buttons fill the
    // width exactly.
    search.setWidth(p - contents.width());
    QRect& media = rectOf(QStringLiteral("MediaTabs"));
    media.moveLeft(p + 8);
    media.setWidth(w + 20 - p);
    for (const char* view : {"HelpParse", "HelpView"}) {
        QRect& rect = rectOf(QString::fromLatin1(view));
        rect.moveLeft(p + 9);
        rect.setWidth(w - p - 8);
    }
    QRect& image = rectOf(QStringLiteral("ImageCanvas"));
    image.moveLeft(p + 9);
    image.setWidth(w - p - 9);
    rectOf(QStringLiteral("AVPlayer")).moveLeft(p + 9);
    const std::pair<const char*, int> toolbar[] = {
        {"BtnBack", 15}, {"BtnNext", 45}, {"BtnHome", 75}, {"BtnCopy", 110}, {"BtnPrint", 140}};
    for (const auto& [name, offset] : toolbar) rectOf(QString::fromLatin1(name)).moveLeft(p + offset);
    applyPlacements();
}

}  // namespace help

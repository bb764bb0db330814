/*
 * Checks a label's text width, then its place in its parent and window, then its siblings, and
 * returns the first failure with the names and sizes involved. The label must have a parent, which
 * is used without a check for null.
 */
#include "ShownWhole.h"

namespace testing_support {

::testing::AssertionResult shownWhole(const QLabel* label) {
    const QString name = label->objectName();
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    if (needed > label->contentsRect().width())
        return ::testing::AssertionFailure() << name.toStdString() << ": \"" << label->text().toStdString() << "\" needs "
                                             << needed << " pixels, has " << label->contentsRect().width();
    const QWidget* parent = label->parentWidget();
    // A widget's geometry is in its parent's coordinates, as the parent's rect is; the window
    // needs the mapping below.
    if (!parent->rect().contains(label->geometry()))
        return ::testing::AssertionFailure() << name.toStdString() << " reaches out of its parent";
    const QWidget* window = label->window();
    if (!window->rect().contains(QRect(label->mapTo(window, QPoint()), label->size())))
        return ::testing::AssertionFailure() << name.toStdString() << " reaches out of its window";
    for (const QObject* child : parent->children()) {
        const auto* other = qobject_cast<const QWidget*>(child);
        // A sibling that wholly contains the label counts as its frame; one that covers it in part
        // does not.
        if (!other || other == label || other->isHidden() || other->geometry().contains(label->geometry())) continue;
        if (other->geometry().intersects(label->geometry()))
            return ::testing::AssertionFailure()
                   << name.toStdString() << " overlaps " << other->objectName().toStdString();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support

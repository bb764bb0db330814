/*
 * Passes a control's event on to its window and row, naming the control itself where the event
 * names none.
 */
#include "ControlWindow.h"
#include "Controls.h"

namespace platform {

bool EventSource::raiseEvent(ControlEvent event) const {
    if (!window_ || !row_) return false;
    if (!event.control) event.control = dynamic_cast<QWidget*>(const_cast<EventSource*>(this));
    return window_->raise(*row_, event);
}

}  // namespace platform

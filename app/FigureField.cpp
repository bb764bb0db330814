/*
 * Sets the text first, then moves the cursor to the start.
 */
#include "app/FigureField.h"
#include "platform/controls/Controls.h"

namespace app {

void showFigure(platform::EditField* field, const QString& text) {
    field->setText(text);
    field->setCursorPosition(0);
}

}  // namespace app

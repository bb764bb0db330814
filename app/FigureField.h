#pragma once
// How the program puts a figure into an entry field.
#include <QString>

namespace platform {
class EditField;
}

namespace app {

// Sets `text` into `field` shown from its start, as a form's filled fields are: a long price
// in a narrow field reads "1234.56" from its first digit rather than "34.5678" up to its last.
void showFigure(platform::EditField* field, const QString& text);

}  // namespace app

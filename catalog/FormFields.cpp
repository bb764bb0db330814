/*
 * Reads and writes form fields by control name, so callers need not know whether a name belongs to
 * a multi-line or a single-line field.
 */
#include "FormFields.h"
#include "platform/controls/ControlWindow.h"

namespace catalog {

QString fieldText(const platform::ControlWindow& window, const char* field) {
    // qobject_cast gives null for a control of another class, which sends the name on to edit().
    if (auto* area = qobject_cast<platform::MultiLineField*>(window.control(field))) return area->text();
    return window.edit(field)->text();
}

void setFieldText(const platform::ControlWindow& window, const char* field, const QString& text) {
    if (auto* area = qobject_cast<platform::MultiLineField*>(window.control(field)))
        area->setText(text);
    else
        window.edit(field)->setText(text);
}

void clearFields(const platform::ControlWindow& window, std::initializer_list<const char*> fields) {
    for (const char* field : fields) setFieldText(window, field, QString());
}

}  // namespace catalog

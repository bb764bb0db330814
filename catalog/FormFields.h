#pragma once
// The catalogue forms mix single-line fields and multi-line description fields.
#include <QString>
#include <initializer_list>

namespace platform {
class ControlWindow;
}

namespace catalog {

QString fieldText(const platform::ControlWindow& window, const char* field);
void setFieldText(const platform::ControlWindow& window, const char* field, const QString& text);
// Empties the fields in the order given.
void clearFields(const platform::ControlWindow& window, std::initializer_list<const char*> fields);

}  // namespace catalog

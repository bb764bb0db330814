#pragma once
// Records the item lines of the invoice on the Invoice tab as movement rows: customer,
// item code, invoice date and quantity. The table is optional: a database without
// tblInventoryMovement gets nothing written and no message.
namespace platform {
class ControlWindow;
}

namespace catalog {

extern const char* const kDateNotValid;  // "The date you entered is not valid."

void saveInventoryMovement(platform::ControlWindow& mainWindow);

}  // namespace catalog

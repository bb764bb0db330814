/*
 * Checks the text's form first, then the number's range.
 */
#include "app/StartingNumber.h"

#include "app/Validators.h"

namespace app {

std::optional<int> startingNumber(const QString& text) {
    if (!universalMethods::validateInteger(text)) return std::nullopt;
    bool ok = false;
    // Read in 64 bits, so 2147483648 converts and fails the range check below.
    const qulonglong number = text.toULongLong(&ok);
    if (!ok || number < 1 || number > static_cast<qulonglong>(kLargestStartingNumber)) return std::nullopt;
    return static_cast<int>(number);
}

}  // namespace app

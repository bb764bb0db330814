#pragma once
// How a stored cost or price is shown on the catalogue tabs.
#include <QString>

namespace catalog {

// "######0.00" when that text reads back as the stored value, else the full number,
// so that loading and saving a record never rounds it.
QString amountForField(double value);

}  // namespace catalog

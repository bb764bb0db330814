#pragma once
// How a stored cost or price is shown on the catalogue tabs.
#include <QString>

namespace catalog {

// "######0.00", with all the value's decimals where it has more than two, so that loading and
// saving a record never rounds it.
QString amountForField(double value);

}  // namespace catalog

#pragma once
// The paired customer pop-ups: a visible pop-up of company names over a hidden pop-up of
// customer IDs at the same index, entry 0 being "Select..." / "0".
#include <QString>

namespace platform {
class ControlWindow;
}

namespace customers {

struct CustomerPair {
    const char* visible;
    const char* hidden;
};

inline constexpr CustomerPair kInvoicePair{"customer", "customerID"};
inline constexpr CustomerPair kEstimatePair{"estCustomer", "estCustomerID"};

enum class PairRefresh {
    Failed,  // the database did not open (reported); both pop-ups are empty
    Kept,    // the customer chosen before is still listed and still chosen
    Reset,   // "Select..." is chosen
};

// Refills the pair with "Select..." and the active customers by company name. A document's
// customer that is still listed stays chosen, and no tax lookup runs for it; otherwise
// "Select..." is chosen, which raises the visible pop-up's Change as usual.
PairRefresh refreshCustomerPair(platform::ControlWindow& window, CustomerPair pair);

// Chooses the customer `id` in both pop-ups. Without a match the hidden pop-up ends with no
// selection and the visible one keeps its entry.
void selectCustomerById(platform::ControlWindow& window, CustomerPair pair, const QString& id);

// The chosen customer's ID: the hidden pop-up's text, "" when it has no selection.
QString chosenCustomerId(platform::ControlWindow& window, CustomerPair pair);

// Copies the chosen customer's tax rate and terms into a document's fields; does nothing
// while taxSwitch is off.
void copyCustomerTaxRate(platform::ControlWindow& window, CustomerPair pair, const char* rateField,
                         const char* termsField);

}  // namespace customers

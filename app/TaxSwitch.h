#pragma once
// While false, choosing a customer on the Invoice or Estimate tab leaves the tax rate and
// terms alone: the operations that load, clear, save or convert a document clear it while
// they fill the customer pop-ups themselves.
namespace app {

inline bool taxSwitch = false;

// Turns taxSwitch off while code moves a document's customer, and on again on every way out.
class TaxSwitchOff {
public:
    TaxSwitchOff() { taxSwitch = false; }
    ~TaxSwitchOff() { taxSwitch = true; }
    TaxSwitchOff(const TaxSwitchOff&) = delete;
    TaxSwitchOff& operator=(const TaxSwitchOff&) = delete;
};

}  // namespace app

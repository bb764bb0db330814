#pragma once
// The "Go To Invoice" window: loads a stored invoice on the Invoice tab by its number.
#include "platform/controls/ControlWindow.h"

namespace invoices {

extern const char* const kNumberBeforeFirst;  // "You have entered an invoice number prior to your first invoice."
extern const char* const kNumberUnknown;      // "You have entered an invoice number that does not exist."

class goToInvoice : public platform::ControlWindow {
    Q_OBJECT
public:
    goToInvoice();
    static goToInvoice* instance() { return platform::SingleWindow<goToInvoice>::get(); }
    static goToInvoice* ifOpen() { return platform::SingleWindow<goToInvoice>::ifOpen(); }

    // "Go...": a whole number in plain digits, within the stored invoices, that a live invoice
    // has, is loaded on the Invoice tab, which comes to the front, and the window closes; the
    // shown invoice's unsaved work is asked about first. Any other text is refused with a
    // message and stays in the field.
    void selectInvoice();

private:
    void dismiss();
};

// The Tools menu's "Go To Invoice".
void showGoToInvoice();

}  // namespace invoices

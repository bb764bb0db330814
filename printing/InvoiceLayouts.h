#pragma once
// "Choose an Output Option": the layout in which invoices and estimates print, stored for
// both by "Save", and the company logo, brought into the data folder by "Choose Logo File".
// The preferences window opens it.
#include "platform/controls/ControlWindow.h"

namespace printing {

class invoiceLayouts : public platform::ControlWindow {
    Q_OBJECT
public:
    static const char* const kLogoInstalled;
    static const char* const kLogoNotTiff;
    static const char* const kLogoNotCopied;
    static const char* const kLayoutNotSaved;

    invoiceLayouts();
    static invoiceLayouts* instance() { return platform::SingleWindow<invoiceLayouts>::get(); }
    static invoiceLayouts* ifOpen() { return platform::SingleWindow<invoiceLayouts>::ifOpen(); }

    // Turns on the radio button of the stored invoice layout; none for another value.
    void checkLayout();
    // Stores the layout whose radio button is on as both the invoice and the estimate layout.
    void saveLayout();
    void selectLogoFile();
};

// Brings the window to the front, created when none is open.
void showInvoiceLayouts();

}  // namespace printing

/*
 * Ties the shared save-before-new window to a type of its own, so that instance(), ifOpen() and
 * dismiss() all address the same SingleWindow of this class.
 */
#pragma once
// The Invoice tab's save-before-new window.
#include "app/documents/SaveBeforeNew.h"

namespace invoices {

class confirmSaveInvoice : public app::documents::SaveBeforeNew {
    Q_OBJECT
public:
    confirmSaveInvoice();
    static confirmSaveInvoice* instance() { return platform::SingleWindow<confirmSaveInvoice>::get(); }
    static confirmSaveInvoice* ifOpen() { return platform::SingleWindow<confirmSaveInvoice>::ifOpen(); }

protected:
    void dismiss() override { platform::SingleWindow<confirmSaveInvoice>::closeIfOpen(); }
};

}  // namespace invoices

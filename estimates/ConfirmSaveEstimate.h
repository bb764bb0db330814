/*
 * Makes the shared save-before-new window a single window for estimates: opening, looking up and
 * closing go through the same SingleWindow, so dismiss() closes the one instance() gave.
 */
#pragma once
// The Estimate tab's save-before-new window.
#include "app/documents/SaveBeforeNew.h"

namespace estimates {

class confirmSaveEstimate : public app::documents::SaveBeforeNew {
    Q_OBJECT
public:
    confirmSaveEstimate();
    static confirmSaveEstimate* instance() { return platform::SingleWindow<confirmSaveEstimate>::get(); }
    static confirmSaveEstimate* ifOpen() { return platform::SingleWindow<confirmSaveEstimate>::ifOpen(); }

protected:
    void dismiss() override { platform::SingleWindow<confirmSaveEstimate>::closeIfOpen(); }
};

}  // namespace estimates

#include "CustomerPopups.h"
#include "app/AppState.h"
#include "app/CustomerPair.h"
#include "platform/controls/Controls.h"

namespace customers {

void refreshCustomerPair(const app::CustomerPair& pair) {
    const QString chosen = pair.chosenId();
    if (!pair.refill()) return;

    // No ID's text is empty: with none chosen, there is none to find among thousands.
    int kept = -1;
    for (int index = 0; !chosen.isEmpty() && index < pair.ids->listCount() && kept < 0; ++index)
        if (pair.ids->list(index) == chosen) kept = index;
    if (kept > 0) {
        app::TaxSwitchOff keepDocumentRate;
        pair.ids->setListIndex(kept);
        pair.names->setListIndex(kept);
        return;
    }
    pair.ids->setListIndex(0);
    pair.names->setListIndex(0);
}

void announceCustomersChanged() {
    app::AppState& state = app::state();
    const app::CustomerChoicesModel::SingleReading customers(state.customerChoices());
    emit state.customersChanged();
}

}  // namespace customers

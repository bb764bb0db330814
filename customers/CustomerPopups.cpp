/*
 * Refills a document's customer pop-ups while keeping its choice, and announces customer changes.
 * The choice is remembered by id, since refilling can move a customer to another row.
 */
#include "CustomerPopups.h"
#include "app/AppState.h"
#include "app/CustomerPair.h"
#include "platform/controls/Controls.h"

namespace customers {

void refreshCustomerPair(const app::CustomerPair& pair) {
    // "Select..." is no customer to keep, and finding it needs no customer read.
    const QString chosen = pair.customerChosen() ? pair.chosenId() : QString();
    if (!pair.refill()) return;

    const int kept = pair.indexOfId(chosen);
    // Row 0 is "Select...", so only a higher index means that the customer is still listed.
    if (kept > 0) {
        app::TaxSwitchOff keepDocumentRate;
        pair.ids->setListIndex(kept);
        pair.names->setListIndex(kept);
        return;
    }
    pair.ids->setListIndex(0);
    pair.names->setListIndex(0);
}

void announceCustomersChanged(app::ChangedRows written) {
    app::AppState& state = app::state();
    // Must stay in scope during the emit, so that the followers called from it share the reading.
    const app::CustomerChoicesModel::SingleReading customers(state.customerChoices(), written);
    emit state.customersChanged(written);
}

}  // namespace customers

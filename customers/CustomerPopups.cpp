#include "CustomerPopups.h"
#include "CustomerRows.h"
#include "app/AppState.h"
#include "app/ConnectOrReport.h"
#include "app/CustomerPair.h"
#include "platform/controls/Controls.h"

namespace customers {

void refreshCustomerPair(const app::CustomerPair& pair) {
    const QString chosen = pair.chosenId();
    pair.names->deleteAllRows();
    pair.ids->deleteAllRows();

    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    const QVector<CustomerChoice> customers = customerChoices(*connection);
    connection.reset();

    QStringList names{QStringLiteral("Select...")};
    QStringList ids{QStringLiteral("0")};
    for (const CustomerChoice& customer : customers) {
        names << customer.companyName;
        ids << QString::number(customer.id);
    }
    pair.names->addRows(names);
    pair.ids->addRows(ids);

    int kept = -1;
    for (int index = 0; index < pair.ids->listCount() && kept < 0; ++index)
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

}  // namespace customers

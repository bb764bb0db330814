#include "app/CustomerPair.h"

#include "app/AppState.h"
#include "app/ConnectOrReport.h"
#include "platform/controls/Controls.h"

namespace app {

void CustomerPair::selectById(const QString& id) const {
    int index = -1;
    for (int entry = 0; entry < ids->listCount() && index < 0; ++entry)
        if (ids->list(entry) == id) index = entry;
    ids->setListIndex(index);
    if (index >= 0) names->setListIndex(index);
}

QString CustomerPair::chosenId() const { return ids->text(); }

bool CustomerPair::customerChosen() const {
    const QString id = chosenId();
    return !id.isEmpty() && id != QLatin1String("0");
}

bool CustomerPair::refillOwnEntries() const {
    names->deleteAllRows();
    ids->deleteAllRows();
    auto connection = connectOrReport(kConnectIssue);
    if (!connection) return false;
    const QVector<CustomerChoice> customers = customerChoices(*connection);
    connection.reset();

    QStringList companyNames{QStringLiteral("Select...")};
    QStringList customerIds{QStringLiteral("0")};
    for (const CustomerChoice& customer : customers) {
        companyNames << customer.companyName;
        customerIds << QString::number(customer.id);
    }
    names->addRows(companyNames);
    ids->addRows(customerIds);
    return true;
}

bool CustomerPair::refill() const {
    CustomerChoicesModel& choices = state().customerChoices();
    if (!choices.refresh()) {
        names->deleteAllRows();
        ids->deleteAllRows();
        return false;
    }
    names->showEntriesOf(&choices, CustomerChoicesModel::kNameColumn);
    ids->showEntriesOf(&choices, CustomerChoicesModel::kIdColumn);
    return true;
}

}  // namespace app

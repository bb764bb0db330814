/*
 * Keeps a pop-up of customer names and one of their IDs in step by index: both are filled in the
 * same order, so a row found among the IDs selects the same customer among the names. The entries
 * come from the shared model or from a reading made for this pair alone.
 */
#include "app/CustomerPair.h"

#include "app/AppState.h"
#include "app/ConnectOrReport.h"
#include "app/ReadApartForLater.h"
#include "platform/controls/Controls.h"
#include <memory>
#include <utility>

namespace app {

int CustomerPair::indexOfId(const QString& id) const {
    // No ID's text is empty: with none, there is none to find among thousands.
    return id.isEmpty() ? -1 : ids->findText(id);
}

void CustomerPair::selectById(const QString& id) const {
    const int index = indexOfId(id);
    ids->setListIndex(index);
    // An ID that is not found leaves the names where they were.
    if (index >= 0) names->setListIndex(index);
}

QString CustomerPair::chosenId() const { return ids->text(); }

bool CustomerPair::customerChosen() const {
    const QString id = chosenId();
    // "0" is the ID beside "Select...", so it counts as no choice.
    return !id.isEmpty() && id != QLatin1String("0");
}

// Both pop-ups take the customers from one reading apart, made as the window opens, once either
// needs them.
bool CustomerPair::refillOwnEntries() const {
    names->deleteAllRows();
    ids->deleteAllRows();
    // Opened only to learn of a failure now, while the user can be told, and let go at once.
    if (!connectOrReport(kConnectIssue)) return false;
    names->addRow(QStringLiteral("Select..."));
    ids->addRow(QStringLiteral("0"));
    const auto read = readApartForLater<QVector<CustomerChoice>>(customerChoices);
    // Captures the two pop-ups themselves rather than this pair, which may be gone by the time the
    // entries are needed.
    auto fill = std::make_shared<std::function<void()>>([names = names, ids = ids, read] {
        const std::optional<QVector<CustomerChoice>> customers = read();
        if (!customers) return;
        QStringList companyNames;
        QStringList customerIds;
        for (const CustomerChoice& customer : *customers) {
            companyNames << customer.companyName;
            customerIds << QString::number(customer.id);
        }
        names->addRows(companyNames);
        ids->addRows(customerIds);
    });
    const auto once = [fill] {
        // Emptied before it runs, so that a call from the other pop-up, or one made during the
        // fill, adds nothing twice.
        if (*fill) std::exchange(*fill, {})();
    };
    names->fillWhenNeeded(once);
    ids->fillWhenNeeded(once);
    return true;
}

bool CustomerPair::refill() const {
    CustomerChoicesModel& choices = state().customerChoices();
    if (!choices.refresh()) {
        names->deleteAllRows();
        ids->deleteAllRows();
        return false;
    }
    // Put off until a pop-up needs its entries; once the customers were read, this does nothing.
    const auto needed = [&choices] { choices.needed(); };
    names->showEntriesOf(&choices, CustomerChoicesModel::kNameColumn, needed);
    ids->showEntriesOf(&choices, CustomerChoicesModel::kIdColumn, needed);
    return true;
}

}  // namespace app

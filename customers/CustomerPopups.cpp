#include "CustomerPopups.h"
#include "app/TaxSwitch.h"
#include "db/Database.h"
#include "platform/Conversions.h"
#include "platform/controls/ControlWindow.h"

namespace customers {

namespace {

int indexOfCustomer(const platform::PopupMenu* ids, const QString& id) {
    for (int index = 0; index < ids->listCount(); ++index)
        if (ids->list(index) == id) return index;
    return -1;
}

}  // namespace

PairRefresh refreshCustomerPair(platform::ControlWindow& window, CustomerPair pair) {
    platform::PopupMenu* names = window.popup(pair.visible);
    platform::PopupMenu* ids = window.popup(pair.hidden);
    const QString chosen = ids->text();
    names->deleteAllRows();
    ids->deleteAllRows();

    auto connection = db::connectOrReport(db::kConnectIssue);
    if (!connection) return PairRefresh::Failed;
    names->addRow(QStringLiteral("Select..."));
    ids->addRow(QStringLiteral("0"));
    for (db::RecordSet rows = connection->select(
             "select * from tblCustomers WHERE customerID > ? AND active = ? ORDER BY companyName",
             {-1, QStringLiteral("Yes")});
         !rows.eof(); rows.moveNext()) {
        names->addRow(rows.field("companyName").stringValue());
        ids->addRow(QString::number(rows.field("customerID").int64Value()));
    }
    connection.reset();

    if (const int kept = indexOfCustomer(ids, chosen); kept > 0) {
        app::TaxSwitchOff keepDocumentRate;
        ids->setListIndex(kept);
        names->setListIndex(kept);
        return PairRefresh::Kept;
    }
    ids->setListIndex(0);
    names->setListIndex(0);
    return PairRefresh::Reset;
}

void selectCustomerById(platform::ControlWindow& window, CustomerPair pair, const QString& id) {
    platform::PopupMenu* ids = window.popup(pair.hidden);
    const int index = indexOfCustomer(ids, id);
    ids->setListIndex(index);
    if (index >= 0) window.popup(pair.visible)->setListIndex(index);
}

QString chosenCustomerId(platform::ControlWindow& window, CustomerPair pair) { return window.popup(pair.hidden)->text(); }

void copyCustomerTaxRate(platform::ControlWindow& window, CustomerPair pair, const char* rateField,
                         const char* termsField) {
    if (!app::taxSwitch) return;
    auto connection = db::connectOrReport(db::kConnectIssue);
    if (!connection) return;
    const db::RecordSet customer = connection->select("select * FROM tblCustomers WHERE customerID = ?",
                                                      {chosenCustomerId(window, pair)});
    window.edit(rateField)->setText(platform::Str(customer.field("primaryTax").doubleValue()));
    window.edit(termsField)->setText(customer.field("customerTerms").stringValue());
}

}  // namespace customers

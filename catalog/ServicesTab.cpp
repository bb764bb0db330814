/*
 * Drives the service form and the list of active services on the main window's Services tab. The
 * form is either adding, with the ID free to type, or editing, which a double-click on the list
 * starts and which locks the ID because it is the key for finding the stored row. A successful
 * save, update or deactivation writes to tblServices, clears the form and reloads the list; a
 * failed one leaves the form filled. The controls belong to the window passed in and are looked up
 * by name on use. A file-level pointer lets other windows reach the current tab.
 */
#include "ServicesTab.h"
#include "AmountText.h"
#include "CatalogueRows.h"
#include "DeactivateWindows.h"
#include "FormFields.h"
#include "app/Validators.h"
#include "db/Database.h"
#include "platform/Conversions.h"
#include "platform/ErrorGuard.h"
#include "platform/Messages.h"
#include "platform/controls/ControlWindow.h"

namespace catalog {

using app::universalMethods::markFieldValidity;
using app::universalMethods::validateDouble;

namespace {

// Does not own the tab. The constructor sets it and the destructor clears it, so the most recently
// created tab is the one found.
ServicesTab* openTab = nullptr;

}  // namespace

const char* const ServicesTab::kServiceIDMissing = "You must input a Service ID before saving.";
const char* const ServicesTab::kServiceIDInUse =
    "This Service ID is already in use. Please choose another Service ID.";
const char* const ServicesTab::kSelectServiceToDeactivate = "Please select a service to deactivate.";

// The event names must match those in the Services page's control table. The lambdas capture this,
// so the tab has to stay alive for as long as the window can fire these events.
ServicesTab::ServicesTab(platform::ControlWindow& window) : window_(window) {
    openTab = this;
    window.on("serviceAdd_Action", [this] { serviceAdd_Action(); });
    window.on("serviceEdit_Action", [this] { serviceEdit_Action(); });
    window.on("serviceCancel_Action", [this] { serviceCancel_Action(); });
    window.on("serviceDeactivate_Action", [this] { serviceDeactivate_Action(); });
    window.on("serviceListBox_Open", [this] { serviceListBox_Open(); });
    window.on("serviceListBox_DoubleClick", [this] { serviceListBox_DoubleClick(); });
    window.on("serviceListBox_CellBackgroundPaint", platform::tintEvenRows);
    window.on("txtServiceCost_TextChange", [this] { txtServiceCost_TextChange(); });
    window.on("txtServicePrice_TextChange", [this] { txtServicePrice_TextChange(); });
}

ServicesTab::~ServicesTab() {
    // The check matters when a second tab is created before the first is destroyed: the pointer
    // then belongs to the second and must survive the first one's end.
    if (openTab == this) openTab = nullptr;
}

ServicesTab* ServicesTab::ofOpenMainWindow() { return openTab; }

QString ServicesTab::text(const char* field) const { return fieldText(window_, field); }

// Saving, updating and deactivating all read the ID through here, so "ab1" typed in the form is
// stored and looked up as "AB1".
QString ServicesTab::serviceCode() const { return text("txtServiceID").toUpper(); }

void ServicesTab::clearForm() {
    clearFields(window_, {"txtServiceID", "txtServiceName", "txtServiceComment", "txtServiceUnit", "txtServiceCost",
                          "txtServicePrice"});
}

// Shows the rows with active "Yes", the counterpart of the "No" rows in the reactivation window.
// Clearing comes before connecting, so a failed connection leaves the list empty.
void ServicesTab::serviceListRefresh() {
    platform::Listbox* list = window_.list("serviceListBox");
    list->deleteAllRows();
    auto connection = db::connectOrReport(db::kConnectIssue);
    if (!connection) return;
    // The table holds a placeholder row with the ID "Select Service...", which must not appear as
    // a service.
    for (db::RecordSet services = connection->select(
             "select * FROM tblServices WHERE serviceID <> ? and active = ? order by lineID",
             {QStringLiteral("Select Service..."), QStringLiteral("Yes")});
         !services.eof(); services.moveNext()) {
        list->addRow({services.field("serviceID").stringValue(), services.field("serviceName").stringValue(),
                      services.field("serviceDescription").stringValue(), services.field("unit").stringValue(),
                      amountForList(services.field("unitCost").doubleValue()),
                      amountForList(services.field("unitPrice").doubleValue())});
    }
}

void ServicesTab::saveService() {
    auto connection = db::connectOrReport(db::kConnectIssue);
    if (!connection) return;
    const QString code = serviceCode();
    // A row found means that the ID is taken. The form keeps its contents, so only the ID has to
    // be changed before saving again.
    if (!selectByCode(*connection, Catalogue::Services, code).eof()) {
        platform::MsgBox(kServiceIDInUse);
        return;
    }
    db::Record service;
    service.column("serviceID", code);
    service.column("serviceName", text("txtServiceName"));
    service.column("serviceDescription", text("txtServiceComment"));
    service.column("unit", text("txtServiceUnit"));
    service.doubleColumn("unitCost", platform::CDbl(text("txtServiceCost")));
    service.doubleColumn("unitPrice", platform::CDbl(text("txtServicePrice")));
    // New services start as active; without this value the list's query would not find them.
    service.column("active", "Yes");
    if (!connection->insertRecord("tblServices", service)) {
        platform::MsgBox(platform::kUnexpectedErrorText);
        return;
    }
    // Released before the refresh, which opens its own connection.
    connection.reset();
    clearForm();
    serviceListRefresh();
}

// Overwrites the stored row that has the form's ID. The ID and the active state are not written,
// so an update can neither rename a service nor deactivate it.
void ServicesTab::editServices() {
    const QString code = serviceCode();
    auto connection = db::connectOrReport(db::kConnectIssue);
    if (!connection) return;
    db::RecordSet service = selectByCode(*connection, Catalogue::Services, code);
    // One flag covers both ways to fail: the row no longer exists, or update() could not store it.
    // Either way the same message appears.
    bool written = !service.eof();
    if (written) {
        // The record set must be put into edit mode before fields are set, and nothing is stored
        // until update().
        service.edit();
        service.setField("serviceName", text("txtServiceName"));
        service.setField("serviceDescription", text("txtServiceComment"));
        service.setField("unit", text("txtServiceUnit"));
        service.setField("unitCost", platform::CDbl(text("txtServiceCost")));
        service.setField("unitPrice", platform::CDbl(text("txtServicePrice")));
        written = service.update();
    }
    if (!written) {
        // The form stays loaded, so the changes can be stored again.
        platform::MsgBox(platform::kUnexpectedErrorText);
        return;
    }
    connection.reset();
    clearForm();
    showAdding();
    serviceListRefresh();
}

// Loads the double-clicked service and switches the form to editing. The list supplies only the ID
// from column 0; the other values are read from the database.
void ServicesTab::listServiceDetails() {
    const platform::Listbox* list = window_.list("serviceListBox");
    const int row = list->listIndex();
    if (row < 0) return;
    auto connection = db::connectOrReport(db::kConnectIssue);
    if (!connection) return;
    // The stored row, not the list's rounded texts, so an Update never rounds cost or price.
    const QString code = list->cell(row, 0);
    const db::RecordSet service = selectByCode(*connection, Catalogue::Services, code);
    // The row may have gone since the list was filled; the form is then left untouched.
    if (service.eof()) return;
    window_.edit("txtServiceID")->setText(code);
    window_.edit("txtServiceName")->setText(service.field("serviceName").stringValue());
    setFieldText(window_, "txtServiceComment", service.field("serviceDescription").stringValue());
    window_.edit("txtServiceUnit")->setText(service.field("unit").stringValue());
    window_.edit("txtServiceCost")->setText(amountForField(service.field("unitCost").doubleValue()));
    window_.edit("txtServicePrice")->setText(amountForField(service.field("unitPrice").doubleValue()));
    // Add is switched off so that the loaded service is not inserted a second time under its own
    // ID.
    window_.button("serviceAdd")->setEnabled(false);
    platform::PushButton* update = window_.button("serviceEdit");
    update->setVisible(true);
    update->setEnabled(true);
    window_.button("serviceDeactivate")->setEnabled(true);
    // Locked because editServices() finds its row by this field; a changed ID would lead to
    // another row or to none.
    window_.edit("txtServiceID")->setEnabled(false);
}

// Marks the service as inactive and does not delete it, so it can be listed and reactivated later.
// The ID is read from the form at the time of the call, so the form must still hold the service.
void ServicesTab::deactivateService() {
    const QString code = serviceCode();
    auto connection = db::connectOrReport(db::kConnectIssue);
    if (!connection) return;
    if (!setActiveState(*connection, Catalogue::Services, code, "No")) {
        platform::MsgBox(platform::kUnexpectedErrorText);
        return;
    }
    connection.reset();
    clearForm();
    window_.button("serviceAdd")->setEnabled(true);
    window_.button("serviceEdit")->setEnabled(false);
    serviceListRefresh();
    window_.edit("txtServiceID")->setEnabled(true);
}

void ServicesTab::serviceAdd_Action() {
    // The ID is the only field that has to be filled in here.
    if (text("txtServiceID").isEmpty()) {
        platform::MsgBox(kServiceIDMissing);
        return;
    }
    saveService();
}

void ServicesTab::serviceEdit_Action() { editServices(); }

// Drops what was typed or loaded without touching the database.
void ServicesTab::serviceCancel_Action() {
    clearForm();
    showAdding();
}

// Undoes the switch to editing made by listServiceDetails(). Update is only disabled, not hidden
// again.
void ServicesTab::showAdding() {
    window_.button("serviceAdd")->setEnabled(true);
    window_.button("serviceEdit")->setEnabled(false);
    window_.button("serviceDeactivate")->setEnabled(false);
    window_.edit("txtServiceID")->setEnabled(true);
}

void ServicesTab::serviceDeactivate_Action() {
    if (text("txtServiceID").isEmpty()) {
        platform::MsgBox(kSelectServiceToDeactivate);
        return;
    }
    // Nothing is written yet; this only brings up the confirmation window.
    platform::showInFront(confirmServiceDeactivate::instance());
}

void ServicesTab::serviceListBox_DoubleClick() { listServiceDetails(); }

// Six columns here against five in the service reactivation window: the cost is column 4, which
// moves the price to 5.
void ServicesTab::serviceListBox_Open() {
    auto* list = window_.list("serviceListBox");
    list->setColumnAlignment(0, 2);
    list->setColumnAlignment(1, 1);
    list->setColumnAlignment(2, 1);
    list->setColumnAlignment(3, 2);
    list->setColumnAlignment(4, 3);
    list->setColumnAlignment(5, 3);
}

void ServicesTab::txtServiceCost_TextChange() { markFieldValidity(window_.edit("txtServiceCost"), validateDouble); }
void ServicesTab::txtServicePrice_TextChange() { markFieldValidity(window_.edit("txtServicePrice"), validateDouble); }

}  // namespace catalog

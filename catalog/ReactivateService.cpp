/*
 * Lists the services whose active column is "No" and sets a chosen one back to "Yes". A
 * double-click copies the row's ID into the hidden field txtServiceID, and the Reactivate button
 * works from that field, not from the list's selection. The list is filled when the window is
 * built and again after a successful reactivation, when the Services tab of an open main window is
 * refilled too. Handlers are tied to controls by the event names in the row table, so a name
 * changed there must change in the constructor as well.
 */
#include "ReactivateService.h"
#include "CatalogueRows.h"
#include "ServicesTab.h"
#include "app/Menu.h"
#include "db/Database.h"
#include "platform/Conversions.h"
#include "platform/ErrorGuard.h"
#include "platform/Messages.h"

namespace catalog {

namespace {

using platform::ControlKind;
using platform::ControlRow;
using platform::EventKind;

constexpr const char* kFrame = "GroupBox12";

// The listbox heading has five tab-separated titles and five widths that add up to 100%.
// serviceListRefresh() adds its cells in the same order, so a new column has to be added in both
// places and given an alignment.
const ControlRow kRows[] = {
    {"StaticText1", ControlKind::Label, nullptr, -1, 20, 14, 560, 20,
     "Double-click the service you would like to reactivate. Then click the \"Reactivate\" button.",
     {.textAlign = 1}, {}},
    {kFrame, ControlKind::GroupBox, nullptr, -1, 20, 46, 560, 197, "Deactivated Services", {}, {}},
    {"serviceListBox", ControlKind::Listbox, kFrame, -1, 36, 76, 528, 151,
     "Service ID\tItem Name\tDescription\tUnit\tPrice", {.columnWidths = "15%,20%,35%,15%,15%"},
     {{{EventKind::Open, "serviceListBox_Open"}, {EventKind::DoubleClick, "serviceListBox_DoubleClick"}}}},
    {"StaticText74", ControlKind::Label, kFrame, -1, 183, 224, 234, 19, "Double-click a service to edit that service",
     {.textSize = 10, .textAlign = 1}, {}},
    {"txtServiceID", ControlKind::EditField, nullptr, -1, 245, 31, 110, 24, "",
     {.hidden = true, .disabled = true, .limitText = 12}, {}},
    {"PushButton1", ControlKind::PushButton, nullptr, -1, 183, 255, 97, 20, "Reactivate", {.isDefault = true},
     {{{EventKind::Action, "PushButton1_Action"}}}},
    {"PushButton2", ControlKind::PushButton, nullptr, -1, 348, 255, 69, 20, "Close", {},
     {{{EventKind::Action, "PushButton2_Action"}}}},
};

}  // namespace

const char* const confirmReactivateService::kSelectService = "Please select a service to reactivate.";

confirmReactivateService::confirmReactivateService() : ControlWindow("Reactivate Service", 600, 315) {
    setObjectName("confirmReactivateService");
    on("serviceListBox_Open", [this] { serviceListBox_Open(); });
    on("serviceListBox_DoubleClick", [this] { listServiceDetails(); });
    on("PushButton1_Action", [this] { PushButton1_Action(); });
    on("PushButton2_Action", [this] { PushButton2_Action(); });
    build(kRows);
    setResizable(true);
    app::Menu().attachTo(this);
    // Comes last because the refill looks up serviceListBox, which exists only once the rows have
    // been built.
    serviceListRefresh();
}

void confirmReactivateService::serviceListBox_Open() {
    platform::Listbox* list = this->list("serviceListBox");
    list->setColumnAlignment(0, 2);
    list->setColumnAlignment(1, 1);
    list->setColumnAlignment(2, 1);
    list->setColumnAlignment(3, 2);
    list->setColumnAlignment(4, 3);
}

// The rows are cleared before connecting, so a failed connection leaves an empty list, not an
// outdated one.
void confirmReactivateService::serviceListRefresh() {
    platform::Listbox* list = this->list("serviceListBox");
    list->deleteAllRows();
    auto connection = db::connectOrReport(db::kConnectIssue);
    if (!connection) return;
    // The "Select Service..." row is a placeholder stored in the table itself, so it has to be
    // filtered out by its ID.
    for (db::RecordSet services = connection->select(
             "select * FROM tblServices WHERE serviceID <> ? and active = ? order by lineID",
             {QStringLiteral("Select Service..."), QStringLiteral("No")});
         !services.eof(); services.moveNext()) {
        list->addRow({services.field("serviceID").stringValue(), services.field("serviceName").stringValue(),
                      services.field("serviceDescription").stringValue(), services.field("unit").stringValue(),
                      platform::Str(services.field("unitPrice").doubleValue())});
    }
}

void confirmReactivateService::listServiceDetails() {
    const platform::Listbox* list = this->list("serviceListBox");
    const int row = list->listIndex();
    // No row is selected: an earlier choice in txtServiceID stays as it is.
    if (row < 0) return;
    if (!db::connectOrReport(db::kConnectIssue)) return;
    edit("txtServiceID")->setText(list->cell(row, 0));
}

void confirmReactivateService::reactivateService() {
    // Upper-cased before the lookup, so "ab1" is passed on as "AB1".
    const QString code = edit("txtServiceID")->text().toUpper();
    auto connection = db::connectOrReport(db::kConnectIssue);
    if (!connection) return;
    // On failure the list and the chosen ID stay, so the button can be pressed again without a new
    // double-click.
    if (!setActiveState(*connection, Catalogue::Services, code, "Yes")) {
        platform::MsgBox(platform::kUnexpectedErrorText);
        return;
    }
    // Released first, because the list refresh below opens a connection of its own.
    connection.reset();
    edit("txtServiceID")->setText(QString());
    serviceListRefresh();
    // The pointer is null when no main window is open; then there is no tab to refill.
    if (ServicesTab* tab = ServicesTab::ofOpenMainWindow()) tab->serviceListRefresh();
}

void confirmReactivateService::PushButton1_Action() {
    // Selecting a row with a single click is not enough: the field is hidden and disabled, and
    // only a double-click fills it.
    if (edit("txtServiceID")->text().isEmpty()) {
        platform::MsgBox(kSelectService);
        return;
    }
    reactivateService();
}

void confirmReactivateService::PushButton2_Action() { platform::SingleWindow<confirmReactivateService>::closeIfOpen(); }

}  // namespace catalog

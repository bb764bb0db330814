/*
 * Runs the window that turns address book contacts into customers. Opening it fills the upper list
 * and marks the contacts whose ids are already stored. A double-click there copies the row into
 * the lower list, the queue, and a double-click in the queue takes it out again. The queue reaches
 * the database only in saveCQContact, which hands it over in one call, announces the change and
 * closes the window. Between those steps the two lists themselves hold the state.
 */
#include "CustomerImport.h"
#include "CustomerImportNote.h"
#include "CustomerImportTable.h"
#include "CustomerPopups.h"
#include "ImportRows.h"
#include "app/BooksBusy.h"
#include "app/ConnectOrReport.h"
#include "db/Database.h"
#include "platform/Messages.h"
#include "platform/addressbook/AddressBook.h"

namespace customers {
namespace {

constexpr const char* kDuplicateEntry =
    "This entry has already been imported into Cobaltquill. You may not import duplicate entries.";
constexpr const char* kImported = "The selected Address Book contacts have been imported into Cobaltquill successfully.";

// Copies the cells up to and including the unique id, the hidden ones too, so a queued row carries
// what the insert and the duplicate check need.
QStringList rowCells(const platform::Listbox* list, int row) {
    QStringList cells;
    for (int cell = 0; cell <= kUniqueIdCell; ++cell) cells << list->cell(row, cell);
    return cells;
}

}  // namespace

customerImport::customerImport() : ControlWindow(QStringLiteral("Customer Import"), 695, 550) {
    on("abListBox_DoubleClick", [this] { compareAddresses(); });
    on("abListBox_CellBackgroundPaint", platform::tintEvenRows);
    on("cqListBox_DoubleClick", [this] { removeCQContact(); });
    on("cqListBox_CellBackgroundPaint", platform::tintEvenRows);
    on("PushButton1_Action", [this] { close(); });
    on("PushButton2_Action", [this] { saveCQContact(); });
    build(customerImportControls());
    setResizable(true);
    // Comes after build, because it looks up controls that build creates.
    listABCompanies();
}

void customerImport::listABCompanies() {
    const platform::AddressBookListing book = platform::addressBook().read();
    // Set before connecting, so the note on skipped contacts shows even when the connection fails
    // and the list stays empty.
    label("skippedNote")->setText(skippedContactsNote(book.skipped));
    auto connection = app::connectOrReport(app::kConnectAddressBook);
    if (!connection) return;
    const QSet<QString> imported = importedContactIds(*connection);
    platform::Listbox* list = this->list("abListBox");
    for (const platform::Contact& contact : book.contacts) {
        list->addRow(contactCells(contact));
        const bool marked = imported.contains(contact.uniqueId);
        // Styles the row just added. The italic flag doubles as the "already imported" mark that
        // compareAddresses reads back, so changing this style changes the duplicate check.
        list->setRowStyle(list->listCount() - 1, marked, marked);
    }
}

void customerImport::compareAddresses() {
    const platform::Listbox* contacts = list("abListBox");
    const int row = contacts->listIndex();
    if (row < 0) return;
    // Queuing a contact twice would import it twice: the queue counts as imported too.
    if (contacts->rowItalic(row) || queued(contacts->cell(row, kUniqueIdCell))) {
        platform::MsgBox(kDuplicateEntry);
        return;
    }
    // The selection is known to be valid here; migrateData reads it again without checking.
    migrateData();
}

void customerImport::migrateData() {
    const platform::Listbox* contacts = list("abListBox");
    list("cqListBox")->addRow(rowCells(contacts, contacts->listIndex()));
}

void customerImport::removeCQContact() {
    platform::Listbox* queue = list("cqListBox");
    if (const int row = queue->listIndex(); row >= 0) queue->removeRow(row);
}

void customerImport::saveCQContact() {
    auto connection = app::connectOrReport(app::kConnectAddressBook);
    if (!connection) return;
    const platform::Listbox* queue = list("cqListBox");
    QList<QStringList> rows;
    for (int row = 0; row < queue->listCount(); ++row) rows << rowCells(queue, row);
    if (!insertImportedCustomers(*connection, rows)) {
        // Nothing was written: the queue stays for another try or a cancel.
        app::reportFailedWrite(*connection);
        return;
    }
    // Gives up the connection before the followers read their customers again and before the
    // message box opens.
    connection.reset();
    // The customers imported are many: every list reads its customers again.
    announceCustomersChanged({});
    platform::MsgBox(kImported);
    close();
}

bool customerImport::queued(const QString& uniqueId) const {
    const platform::Listbox* queue = list("cqListBox");
    for (int row = 0; row < queue->listCount(); ++row)
        if (queue->cell(row, kUniqueIdCell) == uniqueId) return true;
    return false;
}

}  // namespace customers

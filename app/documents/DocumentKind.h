#pragma once
// What sets one kind of document (invoice, estimate) apart for the editor they share: its
// tab's controls, its tables, the columns of its line list, its messages, its enabling table
// and its save-before-new window. Each document's folder defines its own.
#include "app/AppState.h"
#include "app/documents/DocumentRows.h"
#include "app/documents/Enabling.h"
#include "app/documents/LineList.h"
#include <span>

namespace app::documents {

class SaveBeforeNew;

// The names of the tab's controls, by their part in the editor.
struct DocumentControls {
    const char* number;      // label: the shown document's number
    const char* list;        // the line list
    const char* customer;    // pop-up of company names
    const char* customerId;  // hidden pop-up of the customers' IDs, kept at the same index
    const char* status;      // pop-up of the status words
    const char* date;
    const char* terms;
    const char* taxRate;  // the rate lines take as they are added
    // The entry fields of the line being added or edited.
    const char* code;
    const char* itemBox;
    const char* serviceBox;
    const char* description;
    const char* price;
    const char* quantity;
    const char* discount;
    const char* comments;
    const char* lineId;  // hidden label: the key of the line picked for editing
    const char* addButton;
    const char* editButton;
    const char* saveButton;         // saves a new document
    const char* saveChangesButton;  // saves a stored one, in the same place
    const char* deleteButton;
    const char* discountTotal;
    const char* subTotal;
    const char* taxTotal;
    const char* total;
    // Controls only some documents have; nullptr where the document has none.
    const char* poNumber;
    const char* fromEstimate;  // hidden label: the estimate a new invoice is made from
    const char* fromProject;   // hidden label: the project a new invoice is made from
    const char* totalSeconds;  // hidden label: the picked line's tracked seconds
};

struct DocumentMessages {
    const char* quantityMissing;        // Add Item with no quantity
    const char* customerMissingOnAdd;   // Add Item with "Select..." chosen
    const char* customerMissingOnSave;  // any save with "Select..." chosen
    const char* linesMissing;           // saving a new document without lines
    const char* atFirst;                // the down arrow on the first document
    const char* atLast;                 // the up arrow on the newest document
    const char* noLineSelected;         // Delete Entry with no row selected
    // A line that would take a total past the largest document total, "%1" for it.
    const char* totalTooLarge;
};

struct DocumentKind {
    Document document;  // whose unsaved-changes flag the editor keeps
    DocumentControls controls;
    DocumentTables tables;
    LineColumns columns;
    DocumentMessages messages;
    std::span<const EnablingRow> enabling;
    // Whether a new document also starts with an empty discount field, or keeps what was typed.
    bool newDocumentEmptiesDiscount;
    // The document's "Please confirm..." window that asks before unsaved work is left.
    SaveBeforeNew* (*saveBeforeNew)();
};

}  // namespace app::documents

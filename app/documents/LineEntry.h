#pragma once
// The line entry of a document tab: the entry fields become a row of the line list ("Add
// Item"), a row goes back into them (double-click) and returns edited ("Edit Item"), a row is
// deleted ("Delete Entry"), and a code is looked up in the catalogue (the "Item" and "Service"
// boxes). Each change recomputes the totals and marks the document changed.
#include "app/documents/CatalogueLookup.h"
#include "app/documents/DocumentPage.h"

namespace app::documents {

class LineEntry {
public:
    explicit LineEntry(const DocumentPage& page);

    // Refused without a quantity or a chosen customer; a line added to a stored document
    // carries the new mark. The check boxes end unticked.
    void add();
    // The selected row into the entry fields, and the entry to editing.
    void pick();
    // The entry fields into the selected row, and the entry back to adding.
    void edit();
    // The selected row leaves the list; a stored line of the shown stored document also leaves
    // the database, at once.
    void remove();
    // A click on the "Item" or "Service" box: the other box unticks when this one is ticked,
    // then the typed code is looked up as this box's kind.
    void boxClicked(CodeKind kind);

private:
    void lookUp(CodeKind kind);
    void untickBoxes() const;
    void showAdding(bool adding) const;
    // Whether the shown document is stored; nothing when the connection failed (reported).
    std::optional<bool> shownIsStored(const char* connectionFailure) const;

    DocumentPage page_;
    // What a pick put into the price and discount fields, beside the row's own values: a field
    // left as picked keeps its value when the row is edited, so an edit never rounds it.
    struct Picked {
        QString priceText;
        double price = 0;
        QString discountText;
        double discount = 0;
    } picked_;
};

}  // namespace app::documents

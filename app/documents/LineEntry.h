#pragma once
// The line entry of a document tab: the entry fields become a row of the line list ("Add
// Item"), a row goes back into them (double-click) and returns edited ("Edit Item"), a row is
// deleted ("Delete Entry"), and a code is looked up in the catalogue (the "Item" and "Service"
// boxes). Each change recomputes the totals and marks the document changed, but for a deleted
// stored line, which is written at once.
#include "app/documents/CatalogueLookup.h"
#include "app/documents/DocumentPage.h"

namespace app::documents {

class LineEntry {
public:
    explicit LineEntry(const DocumentPage& page);

    // Refused without a quantity or a chosen customer, for a number the line may not take (see
    // readNumbers), and for a line that would take a total too far (see totalsStayShown); a line
    // added to a stored document carries the new mark. The check boxes end unticked.
    void add();
    // The selected row into the entry fields, and the entry to editing.
    void pick();
    // The entry fields into the selected row, and the entry back to adding; refused, with the
    // row and the fields as they were, without a quantity, as "Add Item" is, and for a number
    // the line may not take or a total it would take too far.
    void edit();
    // The selected row leaves the list; a stored line of the shown stored document also leaves
    // the database, at once, and leaves nothing unsaved behind; any other row marks the
    // document changed. Refused, with nothing deleted, when the rest would take a total too far.
    void remove();
    // A click on the "Item" or "Service" box: the other box unticks when this one is ticked,
    // then the typed code is looked up as this box's kind.
    void boxClicked(CodeKind kind);

private:
    // False, after the message that asks for one, when the quantity field is empty; 0 is a
    // quantity.
    bool quantityGiven() const;
    // The price, quantity, discount and tax rate of the entry fields into `line`. False, after
    // the one message that names the first refused field, for a text its field marks red or a
    // number above the largest amount, or when the line would come to more than that amount.
    bool readNumbers(DocumentLine& line, bool editing) const;
    // False, after the message, when the lines `after` a change of the list would take a total
    // of the document past the largest it may come to (DocumentLimit.h).
    bool totalsStayShown(const QVector<DocumentLine>& after) const;
    // While editing, a number field left as picked: the row's own value.
    std::optional<double> keptAsPicked(const char* field, const QString& text) const;
    void lookUp(CodeKind kind);
    void untickBoxes() const;
    void showAdding(bool adding) const;
    // Whether the shown document is stored; nothing when the connection failed (reported).
    std::optional<bool> shownIsStored(const char* connectionFailure) const;

    DocumentPage page_;
    // What a pick put into each number field, beside the row's own value: a field left as
    // picked keeps its value when the row is edited, so an edit never rounds it (a stored
    // discount of 0.005 is picked as "0.01").
    struct Picked {
        const char* field;
        QString text;
        double value = 0;
    };
    QVector<Picked> picked_;
};

}  // namespace app::documents

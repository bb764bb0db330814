#pragma once
// A paired customer pop-up: a visible pop-up of company names over a hidden pop-up of
// customer IDs at the same index, entry 0 being "Select..." / "0". The tab that owns the pair
// chooses and reads its customer here.
#include <QString>

namespace platform {
class PopupMenu;
}

namespace app {

struct CustomerPair {
    platform::PopupMenu* names = nullptr;
    platform::PopupMenu* ids = nullptr;

    // Chooses the customer `id` in both pop-ups. Without a match the hidden pop-up ends with
    // no selection and the visible one keeps its entry.
    void selectById(const QString& id) const;
    // Where the customer `id` stands in both pop-ups; -1 when they do not offer it.
    int indexOfId(const QString& id) const;
    // The hidden pop-up's text: "" when it has no selection.
    QString chosenId() const;
    // A customer is chosen: the hidden pop-up has a selection other than "Select..."'s "0".
    bool customerChosen() const;
    // Refreshes the choices that the main window's pairs share ("Select..." / "0" and the live
    // customers, app/CustomerChoices.h) and shows them in both pop-ups, choosing nothing. False
    // when the connection failed (reported): both pop-ups are left empty.
    bool refill() const;
    // The same with entries of the pair's own, for a window that reads the customers once, when
    // they are first needed, and keeps them; until then both offer "Select..." alone.
    bool refillOwnEntries() const;
};

}  // namespace app

#pragma once
// The document side of a document tab: a new document, loading a stored one, browsing, the
// status rule, the customer's tax rate, saving (a new document or the changes of a stored one,
// header and lines in one transaction), and asking before unsaved work is left.
#include "app/ChangedRows.h"
#include "app/documents/DocumentPage.h"
#include <QDateTime>
#include <functional>

namespace db {
class Connection;
}

namespace app::documents {

extern const char* const kDateNotValid;  // "The date you entered is not valid."

// A typed date at midnight; one that does not parse is reported with kDateNotValid and today
// stands in, at midnight too.
QDateTime typedDateOrToday(const QString& text);

// What tells the loads apart: the arrows and the go-to window.
struct LoadOptions {
    bool unlockPopups = false;     // the status and customer pop-ups are enabled first
    bool emptyEntryFields = true;  // the line being entered is emptied
};

enum class LoadResult {
    Loaded,
    Missing,  // no live document has the number: the tab is unchanged
    Failed,   // no connection (reported): the tab is unchanged
};

class DocumentEditor {
public:
    explicit DocumentEditor(const DocumentPage& page);

    // Extra rows the save of a new document writes in its transaction, for the header just
    // numbered; false fails the whole save.
    using NewDocumentWrite = std::function<bool(db::Connection&, const DocumentHeader&)>;
    void setAlsoOnNewSave(NewDocumentWrite write) { alsoOnNewSave_ = std::move(write); }

    // The tab becomes a new document numbered MAX + 1: today, "Open", "Select...", no lines.
    // False when the connection failed (reported): only the date changed.
    bool newDocument();
    // A new document with the line entry fields emptied too, dropping the shown one unasked.
    // False when the connection failed (reported).
    bool createNew();
    // Reads the document first and fills the tab only when it is there. The tab ends in the
    // stored state, locked unless "Open", with the stored terms and the customer's present rate
    // for lines added later, and no unsaved changes.
    LoadResult load(long long number, const LoadOptions& options);
    // The arrows: the document one above or one below the shown one, with their stops; work
    // that would be lost is asked about first (askToSaveThen).
    void browseUp();
    void browseDown();

    // The status pop-up changed: the tab's controls follow the state it puts the document in.
    void statusChanged();
    // The visible customer pop-up changed: the hidden one follows, then the tax rate.
    void customerChanged();
    // The chosen customer's rate and terms into the tab, unless the tax switch is off.
    void lookUpTaxRate();
    // The same whatever the switch: for code that chose the customer on purpose.
    void copyCustomerTerms();

    // Saves by the shown number: the changes of the stored document the tab loaded, or a new
    // document numbered in the save's own transaction (another copy of the program may have
    // taken the number shown meanwhile). Refused with the document's messages without a
    // customer, and for a new document without lines. On success the tab starts a new document
    // and the saved number is returned; on a refusal or a failure (reported once) the tab keeps
    // everything.
    std::optional<long long> save();
    // Whether leaving the shown document would lose work: it has unsaved changes, or it is new
    // and holds lines or was made from another document. Nothing when the connection failed
    // (reported).
    std::optional<bool> holdsWorkToLose() const;
    // Runs `then` at once, or after the document's save-before-new window was answered: "Yes"
    // runs it only when the save succeeded, "No" runs it, closing the window runs neither. It
    // asks when leaving would lose work; nothing runs when the connection failed (reported).
    void askToSaveThen(std::function<void()> then);
    // The same for a way out that must stay open, closing and quitting: a failed connection
    // counts as nothing to lose. `beforeAsking` runs just before the question shows.
    void leaveThen(std::function<void()> then, const std::function<void()>& beforeAsking);
    // The "New" button: a new document, asking first when work would be lost.
    void startNew();
    // Saves when there are unsaved changes and loads the saved document again by its number.
    // The number of the stored document the tab then shows; nothing when a save was refused or
    // failed, or when the tab shows a new document with nothing to save.
    std::optional<long long> saveIfUnsavedAndReload();

private:
    void showState(EditorState state) const;
    void showNewButtons() const;
    void showStoredButtons() const;
    void selectStatus(const QString& status) const;
    // Loads `number` once the shown document's work is saved or given up.
    void leaveFor(long long number);
    // Shows the save-before-new window; its answers lead on to `then` (see askToSaveThen).
    void askThen(std::function<void()> then);
    std::optional<DocumentHeader> typedHeader(bool stored) const;
    // `saved`: what the save changes besides the document.
    bool write(db::Connection& connection, DocumentHeader& header, bool stored, SavedDocument& saved) const;
    void afterSave(const SavedDocument& saved);

    DocumentPage page_;
    NewDocumentWrite alsoOnNewSave_;
    // The header of the loaded document: its date stays while the field shows it unchanged.
    std::optional<DocumentHeader> loaded_;
    QString loadedDateText_;
};

}  // namespace app::documents

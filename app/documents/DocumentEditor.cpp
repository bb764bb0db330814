/*
 * Moves a document between the database and its tab: load fills the tab from a stored document,
 * newDocument turns it into an empty one, and save writes the tab back and then calls newDocument.
 * `loaded_` tells the two kinds apart: load sets it, newDocument clears it, and save reads it to
 * choose between updating and inserting. The arrows, startNew and leaveThen check holdsWorkToLose
 * first and pass their next step on as a callback, because the answer to the question may come
 * later.
 */
#include "app/documents/DocumentEditor.h"

#include "app/BooksBusy.h"
#include "app/ConnectOrReport.h"
#include "app/CustomerTerms.h"
#include "app/documents/SaveBeforeNew.h"
#include "db/Database.h"
#include "platform/Conversions.h"
#include "platform/Messages.h"
#include "platform/controls/ControlWindow.h"
#include <QPointer>

namespace app::documents {

const char* const kDateNotValid = "The date you entered is not valid.";

QDateTime typedDateOrToday(const QString& text) {
    const std::optional<QDate> date = platform::ParseDate(text);
    if (!date) platform::MsgBox(kDateNotValid);
    return QDateTime(date.value_or(QDate::currentDate()), QTime(0, 0));
}

namespace {

const QString kOpen = QStringLiteral("Open");

// The defaults, for the arrows and for the reload after a save: pop-ups are not unlocked first,
// entry fields are emptied.
const LoadOptions kBrowsing;

}  // namespace

DocumentEditor::DocumentEditor(const DocumentPage& page) : page_(page) {}

void DocumentEditor::showState(EditorState state) const { applyEnabling(page_.window(), page_.kind().enabling, state); }

void DocumentEditor::showNewButtons() const {
    platform::ControlWindow& window = page_.window();
    const DocumentControls& c = page_.controls();
    platform::PushButton* saveChanges = window.button(QString::fromUtf8(c.saveChangesButton));
    saveChanges->setEnabled(false);
    saveChanges->setVisible(false);
    platform::PushButton* save = window.button(QString::fromUtf8(c.saveButton));
    save->setVisible(true);
    save->setEnabled(true);
}

// Unlike showNewButtons, this leaves the enabling of the save-changes button as it stands and only
// makes it visible.
void DocumentEditor::showStoredButtons() const {
    platform::ControlWindow& window = page_.window();
    const DocumentControls& c = page_.controls();
    window.button(QString::fromUtf8(c.editButton))->setEnabled(false);
    platform::PushButton* save = window.button(QString::fromUtf8(c.saveButton));
    save->setEnabled(false);
    save->setVisible(false);
    window.button(QString::fromUtf8(c.saveChangesButton))->setVisible(true);
}

void DocumentEditor::selectStatus(const QString& status) const {
    page_.window().popup(QString::fromUtf8(page_.controls().status))->selectText(status);
}

bool DocumentEditor::newDocument() {
    const DocumentControls& c = page_.controls();
    page_.setText(c.date, platform::ShortDate(QDate::currentDate()));
    // The guard's end turns the switch on instead of restoring its earlier value, so two guards
    // must not overlap: the inner one would switch it on for the rest of the outer one.
    TaxSwitchOff resetting;
    auto connection = connectOrReport(kConnectIssue);
    if (!connection) return false;
    // A number to show, not one reserved: write takes the newest plus 1 again in its transaction.
    // With 41 as the newest the tab shows 42, yet the document may be saved as 43.
    const long long number = newestNumber(*connection, page_.kind().tables) + 1;
    connection.reset();

    page_.setLabel(c.number, platform::Str(number));
    showNewButtons();
    platform::ControlWindow& window = page_.window();
    window.button(QString::fromUtf8(c.editButton))->setEnabled(false);
    window.button(QString::fromUtf8(c.addButton))->setEnabled(true);
    page_.lines().clear();
    page_.customerPair().selectById(QStringLiteral("0"));
    selectStatus(kOpen);
    showState(EditorState::New);
    // A new document is made from nothing: the marks of a conversion go with the old one.
    page_.setLabel(c.fromEstimate, QString());
    page_.setLabel(c.fromProject, QString());
    page_.showTotals();
    page_.emptyFields({c.taxRate, c.terms});
    if (page_.kind().newDocumentEmptiesDiscount) page_.emptyFields({c.discount});
    // Keeps save from taking this for a stored document: if another copy of the program stores 42
    // while this tab shows a new 42, the number alone would match and that other document would be
    // overwritten.
    loaded_.reset();
    page_.setUnsaved(false);
    return true;
}

LoadResult DocumentEditor::load(long long number, const LoadOptions& options) {
    auto connection = connectOrReport(kConnectIssue);
    if (!connection) return LoadResult::Failed;
    const std::optional<StoredDocument> document = storedDocument(*connection, page_.kind().tables, number);
    if (!document) return LoadResult::Missing;
    const DocumentHeader& header = document->header;
    const double presentRate = customerTerms(*connection, platform::Str(header.customerId)).taxRate;
    connection.reset();

    const DocumentControls& c = page_.controls();
    platform::ControlWindow& window = page_.window();
    TaxSwitchOff loading;
    if (options.unlockPopups)
        for (const char* popup : {c.status, c.customer, c.customerId})
            window.popup(QString::fromUtf8(popup))->setEnabled(true);
    page_.setLabel(c.number, platform::Str(number));
    page_.customerPair().selectById(platform::Str(header.customerId));
    selectStatus(header.status);
    page_.setText(c.terms, header.terms);
    page_.setText(c.date, header.date.isValid() ? platform::ShortDate(header.date.date()) : QString());
    if (c.poNumber) page_.setText(c.poNumber, header.poNumber);
    page_.setLabel(c.fromEstimate, header.fromEstimate > 0 ? platform::Str(header.fromEstimate) : QString());
    page_.setLabel(c.fromProject, header.fromProject > 0 ? platform::Str(header.fromProject) : QString());

    LineList lines = page_.lines();
    lines.clear();
    for (const DocumentLine& line : document->lines) lines.append(line, LineTexts::of(line));
    page_.showTotals();

    showState(header.status == kOpen ? EditorState::StoredOpen : EditorState::StoredOther);
    showStoredButtons();
    if (options.emptyEntryFields) page_.emptyFields({c.code, c.description, c.price, c.quantity, c.comments});
    page_.setText(c.taxRate, platform::Str(presentRate));
    loaded_ = header;
    // Read back from the field, so that typedHeader compares like with like. While the text is
    // unchanged the stored date keeps its time of day, which the short date does not show.
    loadedDateText_ = page_.text(c.date);
    page_.setUnsaved(false);
    return LoadResult::Loaded;
}

void DocumentEditor::browseUp() {
    auto connection = connectOrReport(kConnectIssue);
    if (!connection) return;
    const long long newest = newestNumber(*connection, page_.kind().tables);
    connection.reset();
    const long long shown = page_.shownNumber();
    // With 41 as the newest, 41 gets the message, 40 goes on to 41, and a new document showing 42
    // stays without a word.
    if (shown == newest) {
        platform::MsgBox(page_.kind().messages.atLast);
        return;
    }
    if (shown > newest) return;
    leaveFor(shown + 1);
}

void DocumentEditor::browseDown() {
    auto connection = connectOrReport(kConnectIssue);
    if (!connection) return;
    const long long first = firstNumber(*connection, page_.kind().tables);
    connection.reset();
    const long long shown = page_.shownNumber();
    if (shown <= first) {
        platform::MsgBox(page_.kind().messages.atFirst);
        return;
    }
    leaveFor(shown - 1);
}

void DocumentEditor::leaveFor(long long number) {
    // The number is fixed before the question is asked: "Yes" saves, which leaves the tab on a new
    // document, so the number shown by then is no guide to where the arrow was heading.
    askToSaveThen([this, number] { load(number, kBrowsing); });
}

void DocumentEditor::statusChanged() {
    auto connection = connectOrReport(kConnectWasIssue);
    if (!connection) return;
    const Shown shown = page_.shownAgainst(newestNumber(*connection, page_.kind().tables));
    connection.reset();
    // Only a stored document takes its state from the status; a new one stays in the New state
    // whatever status is picked.
    switch (shown) {
    case Shown::Stored: {
        const QString status = page_.window().popup(QString::fromUtf8(page_.controls().status))->text();
        showState(status == kOpen ? EditorState::StoredOpen : EditorState::StoredOther);
        break;
    }
    case Shown::New:
        showState(EditorState::New);
        showNewButtons();
        break;
    case Shown::Beyond: break;
    }
}

void DocumentEditor::customerChanged() {
    const CustomerPair pair = page_.customerPair();
    // The position is copied, not the id, so both pop-ups must list the customers in the same
    // order, or the hidden one would stand on another customer.
    pair.ids->setListIndex(pair.names->listIndex());
    lookUpTaxRate();
}

void DocumentEditor::lookUpTaxRate() {
    if (state().taxSwitch()) copyCustomerTerms();
}

void DocumentEditor::copyCustomerTerms() {
    const QString id = page_.customerPair().chosenId();
    if (id.isEmpty()) return;
    auto connection = connectOrReport(kConnectIssue);
    if (!connection) return;
    const CustomerTerms customer = customerTerms(*connection, id);
    page_.setText(page_.controls().taxRate, platform::Str(customer.taxRate));
    page_.setText(page_.controls().terms, customer.terms);
}

std::optional<DocumentHeader> DocumentEditor::typedHeader(bool stored) const {
    const DocumentControls& c = page_.controls();
    const DocumentMessages& messages = page_.kind().messages;
    // Only a new document needs lines; a stored one may be saved after all of them were removed.
    if (!stored && page_.lines().count() == 0) {
        platform::MsgBox(messages.linesMissing);
        return std::nullopt;
    }
    if (!page_.customerPair().customerChosen()) {
        platform::MsgBox(messages.customerMissingOnSave);
        return std::nullopt;
    }

    DocumentHeader header;
    header.number = stored ? page_.shownNumber() : 0;
    const QString dateText = page_.text(c.date);
    // A date typed anew is stored at midnight. One that cannot be read is reported but does not
    // stop the save, which then stores today.
    header.date = stored && loaded_ && dateText == loadedDateText_ ? loaded_->date : typedDateOrToday(dateText);
    header.customerId = static_cast<long long>(platform::CDbl(page_.customerPair().chosenId()));
    header.terms = page_.text(c.terms);
    header.status = page_.window().popup(QString::fromUtf8(c.status))->text();
    if (c.poNumber) header.poNumber = page_.text(c.poNumber);
    header.fromEstimate = static_cast<long long>(platform::CDbl(page_.label(c.fromEstimate)));
    header.fromProject = static_cast<long long>(platform::CDbl(page_.label(c.fromProject)));
    return header;
}

bool DocumentEditor::write(db::Connection& connection, DocumentHeader& header, bool stored, SavedDocument& saved) const {
    const DocumentTables& tables = page_.kind().tables;
    QVector<DocumentLine> lines = page_.lines().lines();
    // The stock of the items on its lines as stored, and as saved, changes with it.
    QStringList codes = stored ? storedItemCodes(connection, tables, header.number) : QStringList();
    // Items taken off the document count too: with A and B stored and B and C on the lines now,
    // the list is A, B, C. The stored codes must be read before updateDocument changes them.
    for (const DocumentLine& line : lines)
        if (!line.itemCode.isEmpty() && !codes.contains(line.itemCode)) codes << line.itemCode;
    saved = {codes, ChangedRows::of(header.fromProject > 0 ? QList<long long>{header.fromProject} : QList<long long>{})};
    if (stored) {
        // Rows added since the load are inserted, whatever key their cells hold.
        const LineList list = page_.lines();
        // Rows are matched by position, so `lines` must keep the tab's order and length up to
        // here.
        for (int row = 0; row < lines.size(); ++row)
            if (list.markedNew(row)) lines[row].lineId = 0;
        return updateDocument(connection, tables, header, lines);
    }
    // Set through the reference, so that alsoOnNewSave_ and the value save returns carry the
    // number really stored.
    header.number = newestNumber(connection, tables) + 1;
    if (!insertDocument(connection, tables, header, lines)) return false;
    return !alsoOnNewSave_ || alsoOnNewSave_(connection, header);
}

std::optional<long long> DocumentEditor::save() {
    auto connection = connectOrReport(kConnectIssue);
    if (!connection) return std::nullopt;
    const bool stored = loaded_ && page_.shownIsStored(*connection);
    // Comes before the transaction, so that none of its message boxes keeps one open while it
    // waits for the user.
    std::optional<DocumentHeader> header = typedHeader(stored);
    if (!header) return std::nullopt;
    SavedDocument saved;
    if (!db::inTransaction(*connection, [&] { return write(*connection, *header, stored, saved); })) {
        reportFailedWrite(*connection);
        return std::nullopt;
    }
    connection.reset();
    afterSave(saved);
    return header->number;
}

void DocumentEditor::afterSave(const SavedDocument& saved) {
    {
        // This guard ends with its block, before newDocument sets up its own.
        TaxSwitchOff resetting;
        page_.customerPair().selectById(QStringLiteral("0"));
    }
    page_.setLabel(page_.controls().fromEstimate, QString());
    page_.setLabel(page_.controls().fromProject, QString());
    // The customer's order number belongs to the document just saved, not to the next one.
    page_.emptyFields({page_.controls().poNumber});
    // Sent after the transaction has ended, so that a listener reading the database finds the
    // saved rows.
    emit state().documentSaved(page_.kind().document, saved);
    newDocument();
    page_.setUnsaved(false);
    // The save button that had the focus is hidden now; the next document starts with its customer.
    page_.window().popup(QString::fromUtf8(page_.controls().customer))->setFocus();
}

std::optional<bool> DocumentEditor::holdsWorkToLose() const {
    if (page_.unsaved()) return true;
    const DocumentControls& c = page_.controls();
    const bool madeFromAnother =
        platform::CDbl(page_.label(c.fromEstimate)) > 0 || platform::CDbl(page_.label(c.fromProject)) > 0;
    // With no lines and no source there is nothing to lose, stored or not, so the database need
    // not be asked.
    if (page_.lines().count() == 0 && !madeFromAnother) return false;
    // Lines or a source on a document not stored yet are work too.
    auto connection = connectOrReport(kConnectIssue);
    if (!connection) return std::nullopt;
    return !page_.shownIsStored(*connection);
}

void DocumentEditor::askToSaveThen(std::function<void()> then) {
    const std::optional<bool> ask = holdsWorkToLose();
    // An empty answer means the connection failed, which is not the same as `false`: nothing may
    // run here, whereas leaveThen goes ahead.
    if (!ask) return;
    if (*ask)
        askThen(std::move(then));
    else
        then();
}

void DocumentEditor::leaveThen(std::function<void()> then, const std::function<void()>& beforeAsking) {
    // Without the database nothing could be saved: the way out stays open.
    if (!holdsWorkToLose().value_or(false)) {
        then();
        return;
    }
    beforeAsking();
    askThen(std::move(then));
}

void DocumentEditor::askThen(std::function<void()> then) {
    SaveBeforeNew* question = page_.kind().saveBeforeNew();
    // The tab goes with the main window; an answer given after that does nothing.
    const QPointer<platform::ControlWindow> tab(&page_.window());
    question->ask(
        [this, tab, then] {
            // `tab` is tested first, because save works on the window's controls. When `then`
            // runs, the tab already shows a new document, so it must not count on the old one
            // still being there.
            if (tab && save()) then();
        },
        [tab, then] {
            if (tab) then();
        });
    platform::showInFront(question);
}

bool DocumentEditor::createNew() {
    if (!newDocument()) return false;
    const DocumentControls& c = page_.controls();
    page_.emptyFields({c.code, c.description, c.price, c.quantity, c.comments});
    return true;
}

void DocumentEditor::startNew() {
    askToSaveThen([this] {
        // Both fields are emptied here for every kind of document; createNew by itself leaves the
        // order number, and empties the discount only where the kind asks for it.
        if (createNew()) page_.emptyFields({page_.controls().poNumber, page_.controls().discount});
    });
}

std::optional<long long> DocumentEditor::saveIfUnsavedAndReload() {
    if (!page_.unsaved()) {
        auto connection = connectOrReport(kConnectIssue);
        if (!connection) return std::nullopt;
        const bool stored = page_.shownIsStored(*connection);
        if (!stored) return std::nullopt;
        return page_.shownNumber();
    }
    const std::optional<long long> saved = save();
    // save has left the tab on a new document, so the saved one is fetched back by the returned
    // number, which may differ from the one shown before. If that load fails nothing is returned,
    // although the document is stored.
    if (!saved || load(*saved, kBrowsing) != LoadResult::Loaded) return std::nullopt;
    return saved;
}

}  // namespace app::documents

/*
 * Moves a line between the entry fields and the line list. add() and edit() read the fields, test
 * the numbers and the resulting totals, and touch the list only when everything has passed; pick()
 * fills the fields from the selected row and remembers what it put there for the later edit().
 * remove() also deletes a stored line from the database, while added and edited lines only raise
 * the unsaved flag. The two code boxes exclude each other, and a click on either looks the typed
 * code up in the catalogue.
 */
#include "app/documents/LineEntry.h"

#include "app/BooksBusy.h"
#include "app/ConnectOrReport.h"
#include "app/FigureField.h"
#include "app/TypedNumber.h"
#include "app/documents/DocumentLimit.h"
#include "db/Database.h"
#include "platform/Conversions.h"
#include "platform/Messages.h"
#include "platform/controls/ControlWindow.h"

namespace app::documents {

namespace {

// How a picked price or discount is put into its field: a price with all its decimals.
constexpr const char* kFieldAmount = "######0.00";

// The entry fields whose numbers a line keeps, in the order their refusals are told.
struct NumberField {
    // Pointers to members, so one loop can pair the control's name with the line's value for any
    // kind of document.
    const char* DocumentControls::*control;
    NumberForm form;
    const char* name;  // as the refusal names it
    double DocumentLine::*value;
};

const NumberField kNumberFields[] = {
    {&DocumentControls::price, NumberForm::Decimal, "price", &DocumentLine::price},
    {&DocumentControls::quantity, NumberForm::Decimal, "quantity", &DocumentLine::quantity},
    {&DocumentControls::discount, NumberForm::Decimal, "discount", &DocumentLine::discount},
    {&DocumentControls::taxRate, NumberForm::Rate, "tax rate", &DocumentLine::taxRate},
};

}  // namespace

LineEntry::LineEntry(const DocumentPage& page) : page_(page) {}

void LineEntry::untickBoxes() const {
    page_.window().check(QString::fromUtf8(page_.controls().itemBox))->setValue(false);
    page_.window().check(QString::fromUtf8(page_.controls().serviceBox))->setValue(false);
}

// Exactly one of the two buttons is usable at a time: Add for a new line, Edit while a picked line
// is in the fields.
void LineEntry::showAdding(bool adding) const {
    page_.window().button(QString::fromUtf8(page_.controls().addButton))->setEnabled(adding);
    page_.window().button(QString::fromUtf8(page_.controls().editButton))->setEnabled(!adding);
}

// An empty result means that no connection could be made, which is different from false, a number
// above the newest stored one. Callers must test for it before using the value.
std::optional<bool> LineEntry::shownIsStored(const char* connectionFailure) const {
    auto connection = connectOrReport(connectionFailure);
    if (!connection) return std::nullopt;
    return page_.shownIsStored(*connection);
}

bool LineEntry::quantityGiven() const {
    if (!page_.text(page_.controls().quantity).isEmpty()) return true;
    platform::MsgBox(page_.kind().messages.quantityMissing);
    return false;
}

void LineEntry::add() {
    const DocumentControls& c = page_.controls();
    if (!quantityGiven()) return;
    // This refusal and a failed connection also untick the code boxes; a refused quantity or
    // number leaves them as they were.
    if (!page_.customerPair().customerChosen()) {
        platform::MsgBox(page_.kind().messages.customerMissingOnAdd);
        untickBoxes();
        return;
    }
    DocumentLine line;
    // The line has only its numbers at this point, which is enough, since the totals use nothing
    // else. The codes and texts follow once the line is known to be accepted.
    if (!readNumbers(line, false) || !totalsStayShown(page_.lines().lines() << line)) return;
    const std::optional<bool> stored = shownIsStored(kConnectIssue);
    if (!stored) {
        untickBoxes();
        return;
    }

    const platform::ControlWindow& window = page_.window();
    const QString code = page_.text(c.code).toUpper();
    // With neither box ticked the line is added without a code.
    if (window.check(QString::fromUtf8(c.itemBox))->value())
        line.itemCode = code;
    else if (window.check(QString::fromUtf8(c.serviceBox))->value())
        line.serviceCode = code;
    line.description = page_.text(c.description);
    line.comments = page_.text(c.comments);
    line.projectId = static_cast<long long>(platform::CDbl(page_.label(c.fromProject)));
    // Read before the fields are emptied below: these are the figures as typed, handed to the list
    // beside the parsed values.
    const LineTexts texts{page_.text(c.price), page_.text(c.quantity), page_.text(c.taxRate), page_.text(c.discount)};

    page_.lines().append(line, texts, *stored);
    page_.showTotals();
    // The tax rate is not emptied, so the next line takes the same one.
    page_.emptyFields({c.code, c.description, c.price, c.quantity, c.comments, c.discount});
    page_.setUnsaved(true);
    untickBoxes();
    // The next line starts with its code.
    page_.field(c.code)->setFocus();
}

void LineEntry::pick() {
    const LineList lines = page_.lines();
    const int row = lines.selectedRow();
    if (row < 0) return;
    // Asked before any field is changed, so a failed connection leaves the entry fields as they
    // were.
    const std::optional<bool> stored = shownIsStored(kConnectProblem);
    if (!stored) return;

    const DocumentControls& c = page_.controls();
    const LineColumns& columns = page_.kind().columns;
    const DocumentLine line = lines.line(row);
    page_.setLabel(c.lineId, lines.cell(row, columns.lineId));
    if (!line.itemCode.isEmpty())
        page_.setText(c.code, line.itemCode);
    else if (!line.serviceCode.isEmpty())
        page_.setText(c.code, line.serviceCode);
    page_.setLabel(c.totalSeconds, lines.cell(row, columns.seconds));
    page_.setLabel(c.fromProject, lines.cell(row, columns.project));
    page_.setText(c.description, line.description);
    // For a stored document the price is written from its value with all its decimals; for a new
    // one the cell's own text is taken over.
    showFigure(page_.field(c.price),
               *stored ? platform::FormatInFull(line.price, kFieldAmount) : lines.cell(row, columns.price));
    showFigure(page_.field(c.quantity), lines.cell(row, columns.quantity));
    showFigure(page_.field(c.taxRate), lines.cell(row, columns.taxRate));
    page_.setText(c.comments, line.comments);
    showFigure(page_.field(c.discount),
               *stored ? platform::Format(line.discount, kFieldAmount) : lines.cell(row, columns.discount));
    // Recorded after the fields are filled, by reading their texts back, so that an untouched
    // field compares equal in keptAsPicked. The value beside each text is the line's own, which
    // may be finer than what is shown.
    picked_.clear();
    for (const NumberField& field : kNumberFields)
        picked_.append({c.*field.control, page_.text(c.*field.control), line.*field.value});
    showAdding(false);
}

// A discount of 12.344 is shown as 12.34; if that text is still there at edit(), 12.344 is
// returned and the line does not lose its last decimal. A changed text gives nothing and is parsed
// afresh.
std::optional<double> LineEntry::keptAsPicked(const char* field, const QString& text) const {
    for (const Picked& picked : picked_)
        if (picked.field == field && picked.text == text) return picked.value;
    return std::nullopt;
}

// Fills the line's four numbers and stops at the first refusal with one message. The line may then
// be half filled, so callers must drop it when this returns false.
bool LineEntry::readNumbers(DocumentLine& line, bool editing) const {
    const DocumentControls& c = page_.controls();
    for (const NumberField& field : kNumberFields) {
        const QString text = page_.text(c.*field.control);
        if (const std::optional<double> kept = editing ? keptAsPicked(c.*field.control, text) : std::nullopt) {
            line.*field.value = *kept;
            continue;
        }
        const TypedNumber number = readTypedNumber(text, field.form);
        if (!number.accepted()) {
            platform::MsgBox(refusalOf(number, field.form, QString::fromUtf8(field.name)));
            return false;
        }
        line.*field.value = number.stored();
    }
    // Tested after the loop because the amount with tax depends on all four numbers.
    if (fitsMoneyCells(line)) return true;
    platform::MsgBox(lineTooLargeText());
    return false;
}

// Compares against the rows now in the list, so it has to run before the list is changed.
bool LineEntry::totalsStayShown(const QVector<DocumentLine>& after) const {
    if (!passesLargestTotal(totalsOf(page_.lines().lines()), totalsOf(after))) return true;
    platform::MsgBox(totalTooLargeText(page_.kind().messages.totalTooLarge));
    return false;
}

void LineEntry::edit() {
    LineList lines = page_.lines();
    const int row = lines.selectedRow();
    if (row < 0 || !quantityGiven()) return;

    const DocumentControls& c = page_.controls();
    const platform::ControlWindow& window = page_.window();
    // Starts from the row's present line, so what the fields do not cover, such as its key and
    // project, is carried over.
    DocumentLine line = lines.line(row);
    if (!readNumbers(line, true)) return;
    QVector<DocumentLine> after = lines.lines();
    // The totals are tried on a copy with this row replaced; the list itself is untouched if they
    // are refused.
    after[row] = line;
    if (!totalsStayShown(after)) return;
    const QString code = page_.text(c.code).toUpper();
    // With neither box ticked the line keeps the code it had.
    if (window.check(QString::fromUtf8(c.itemBox))->value())
        line.itemCode = code;
    else if (window.check(QString::fromUtf8(c.serviceBox))->value())
        line.serviceCode = code;
    line.description = page_.text(c.description);
    line.seconds = platform::CDbl(page_.label(c.totalSeconds));
    line.comments = page_.text(c.comments);
    const LineTexts texts{page_.text(c.price), page_.text(c.quantity), page_.text(c.taxRate), page_.text(c.discount)};

    lines.rewrite(row, line, texts);
    page_.showTotals();
    page_.emptyFields({c.code, c.description, c.price, c.quantity, c.comments, c.discount});
    // Forgotten with the emptied fields, so these values cannot be matched during a later edit.
    picked_.clear();
    page_.setUnsaved(true);
    showAdding(true);
    untickBoxes();
    page_.field(c.code)->setFocus();
}

void LineEntry::remove() {
    LineList lines = page_.lines();
    const int row = lines.selectedRow();
    if (row < 0) {
        platform::MsgBox(page_.kind().messages.noLineSelected);
        return;
    }
    QVector<DocumentLine> after = lines.lines();
    after.remove(row);
    // Removing a line can raise a total: with a sub total of 999,999,999,999.00, taking out a line
    // of -500.00 would give 1,000,000,000,499.00, which is refused.
    if (!totalsStayShown(after)) return;
    auto connection = connectOrReport(kConnectProblem);
    if (!connection) return;
    const DocumentTables& tables = page_.kind().tables;
    const DocumentLine line = lines.line(row);
    // The database is touched only when the document is stored, the row is not marked new and the
    // line has a key; otherwise the row exists only in the list.
    const bool storedLine = page_.shownIsStored(*connection) && !lines.markedNew(row) && line.lineId > 0;
    // The deletion comes before the list changes, so a failed write leaves the row on the tab as
    // well as in the table.
    if (storedLine && !db::inTransaction(*connection, [&] {
            return deleteDocumentLine(*connection, tables, page_.shownNumber(), line.lineId);
        })) {
        reportFailedWrite(*connection);
        return;
    }
    connection.reset();

    lines.remove(row);
    page_.showTotals();
    // A stored line is gone from the database already: nothing is left to save for it.
    if (storedLine)
        emit state().documentSaved(page_.kind().document,
                                   {line.itemCode.isEmpty() ? QStringList() : QStringList{line.itemCode}, ChangedRows::of({})});
    else
        page_.setUnsaved(true);
}

void LineEntry::boxClicked(CodeKind kind) {
    const DocumentControls& c = page_.controls();
    const bool item = kind == CodeKind::Item;
    platform::ControlWindow& window = page_.window();
    // Ticking one box clears the other. Unticking leaves the other alone, but the lookup below
    // runs in both cases.
    if (window.check(QString::fromUtf8(item ? c.itemBox : c.serviceBox))->value())
        window.check(QString::fromUtf8(item ? c.serviceBox : c.itemBox))->setValue(false);
    lookUp(kind);
}

void LineEntry::lookUp(CodeKind kind) {
    const DocumentControls& c = page_.controls();
    const QString code = page_.text(c.code).toUpper();
    if (code.isEmpty()) return;
    auto connection = connectOrReport(kConnectIssue);
    if (!connection) return;
    const std::optional<CatalogueOffer> offer = catalogueOffer(*connection, kind, code);
    // Without an offer for the code, the typed description, comments and price are kept; with one,
    // all three are replaced.
    if (!offer) return;
    page_.setText(c.description, offer->name);
    page_.setText(c.comments, offer->description);
    showFigure(page_.field(c.price), platform::Str(offer->price));
}

}  // namespace app::documents

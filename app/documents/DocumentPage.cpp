/*
 * Gives the editor's code access to a tab's controls through the names in its DocumentKind. The
 * page keeps only references to the window and the kind, so both must outlive it; figures, rows
 * and the shown number are read from the controls again at each call. The unsaved-changes flag
 * lives in the application state, under the kind's document.
 */
#include "app/documents/DocumentPage.h"

#include "app/documents/DocumentRows.h"
#include "platform/Conversions.h"
#include "platform/controls/ControlWindow.h"

namespace app::documents {

DocumentPage::DocumentPage(platform::ControlWindow& window, const DocumentKind& kind) : window_(window), kind_(kind) {}

platform::EditField* DocumentPage::field(const char* name) const { return window_.edit(QString::fromUtf8(name)); }

// The parameter hides the method of the same name, hence `this->field`. Unlike the label methods,
// this takes no nullptr.
QString DocumentPage::text(const char* field) const { return this->field(field)->text(); }

void DocumentPage::setText(const char* field, const QString& text) const { this->field(field)->setText(text); }

void DocumentPage::emptyFields(std::initializer_list<const char*> fields) const {
    for (const char* name : fields)
        if (name) setText(name, QString());
}

QString DocumentPage::label(const char* name) const {
    return name ? window_.label(QString::fromUtf8(name))->text() : QString();
}

void DocumentPage::setLabel(const char* name, const QString& text) const {
    if (name) window_.label(QString::fromUtf8(name))->setText(text);
}

LineList DocumentPage::lines() const {
    return LineList(window_.list(QString::fromUtf8(kind_.controls.list)), kind_.columns);
}

CustomerPair DocumentPage::customerPair() const {
    return {window_.popup(QString::fromUtf8(kind_.controls.customer)),
            window_.popup(QString::fromUtf8(kind_.controls.customerId))};
}

long long DocumentPage::shownNumber() const {
    return static_cast<long long>(platform::CDbl(label(kind_.controls.number)));
}

bool DocumentPage::shownIsStored(db::Connection& connection) const {
    return shownAgainst(newestNumber(connection, kind_.tables)) == Shown::Stored;
}

// With 41 as the newest stored number, 41 and below are Stored, 42 is New and 43 is Beyond. Only
// the number is compared, so Stored does not prove that a live header exists.
Shown DocumentPage::shownAgainst(long long newestNumber) const {
    const long long shown = shownNumber();
    if (shown <= newestNumber) return Shown::Stored;
    return shown == newestNumber + 1 ? Shown::New : Shown::Beyond;
}

void DocumentPage::showTotals() const {
    const LineList list = lines();
    const DocumentControls& controls = kind_.controls;
    // A list without rows shows blank totals rather than 0.00.
    if (list.count() == 0) {
        for (const char* total : {controls.discountTotal, controls.subTotal, controls.taxTotal, controls.total})
            setLabel(total, QString());
        return;
    }
    const DocumentTotals totals = totalsOf(list.lines());
    const auto money = [](const platform::Decimal& value) { return platform::Format(value, "#,###,##0.00"); };
    setLabel(controls.discountTotal, money(totals.discount));
    setLabel(controls.subTotal, money(totals.subTotal));
    setLabel(controls.taxTotal, money(totals.tax));
    setLabel(controls.total, money(totals.total()));
}

bool DocumentPage::unsaved() const { return state().hasUnsavedChanges(kind_.document); }

void DocumentPage::setUnsaved(bool unsaved) const { state().setUnsavedChanges(kind_.document, unsaved); }

}  // namespace app::documents

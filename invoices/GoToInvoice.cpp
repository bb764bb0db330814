/*
 * Builds a small window from a table of rows, turns the typed text into an invoice number and has
 * the Invoice tab load it. Text that is no number, a number outside the stored range and a number
 * without a live invoice are each refused with a message, and the window stays open for another
 * try. A number that passes goes to the tab's goTo, whose callback closes the window unless the
 * invoice turns out to be missing.
 */
#include "GoToInvoice.h"
#include "InvoiceDocument.h"
#include "InvoiceTab.h"
#include "app/ConnectOrReport.h"
#include "app/Validators.h"
#include "platform/Messages.h"

namespace invoices {

const char* const kNumberBeforeFirst = "You have entered an invoice number prior to your first invoice.";
const char* const kNumberUnknown = "You have entered an invoice number that does not exist.";

namespace {

using platform::ControlKind;
using platform::ControlRow;
using platform::EventKind;

const ControlRow kGoToInvoiceRows[] = {
    {"StaticText1", ControlKind::Label, nullptr, -1, 100, 14, 100, 20, "Go To Invoice:", {}, {}},
    {"txtInvoiceNumber", ControlKind::EditField, nullptr, -1, 110, 46, 80, 22, "", {},
     {{{EventKind::TextChange, "txtInvoiceNumber_TextChange"}}}},
    {"PushButton1", ControlKind::PushButton, nullptr, -1, 77, 80, 69, 20, "Go...", {.isDefault = true},
     {{{EventKind::Action, "PushButton1_Action"}}}},
    {"PushButton2", ControlKind::PushButton, nullptr, -1, 158, 80, 69, 20, "Cancel", {.isCancel = true},
     {{{EventKind::Action, "PushButton2_Action"}}}},
};

}  // namespace

goToInvoice::goToInvoice() : ControlWindow("Go To Invoice", 300, 125) {
    setObjectName(QStringLiteral("goToInvoice"));
    setResizable(true);
    // The names given to on() have to match the event names in the rows above, since text is all
    // that links them.
    on("txtInvoiceNumber_TextChange", [this] {
        app::universalMethods::markFieldValidity(edit("txtInvoiceNumber"), app::universalMethods::validateInteger);
    });
    on("PushButton1_Action", [this] { selectInvoice(); });
    on("PushButton2_Action", [this] { dismiss(); });
    build(kGoToInvoiceRows);
}

void goToInvoice::dismiss() { platform::SingleWindow<goToInvoice>::closeIfOpen(); }

void goToInvoice::selectInvoice() {
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) {
        dismiss();
        return;
    }
    const long long first = app::documents::firstNumber(*connection, kInvoiceDocument.tables);
    const long long newest = app::documents::newestNumber(*connection, kInvoiceDocument.tables);

    // The text is read as a number only once it is plain digits.
    const QString typed = edit("txtInvoiceNumber")->text();
    // Stays false for text that fails validation and for digits too long for a long long, so both
    // end in the "does not exist" message.
    bool readable = false;
    const long long number = app::universalMethods::validateInteger(typed) ? typed.toLongLong(&readable) : 0;
    // With invoices 1001 to 1050 stored, 1051 stops here and 1000 at the next check, while a gap
    // such as 1020 is caught by isLiveDocument.
    if (!readable || number > newest) {
        platform::MsgBox(kNumberUnknown);
        return;
    }
    if (number < first) {
        platform::MsgBox(kNumberBeforeFirst);
        return;
    }
    // Told before the shown invoice's work is asked about, not after.
    if (!app::documents::isLiveDocument(*connection, kInvoiceDocument.tables, number)) {
        platform::MsgBox(kNumberUnknown);
        return;
    }
    // The checks are done, and goTo may have to wait for an answer about unsaved work, so the
    // connection is not held during that time.
    connection.reset();
    InvoiceTab* tab = openInvoiceTab();
    if (!tab) return;
    // The callback may run after this method has returned, so it captures nothing and finds the
    // window through SingleWindow.
    tab->goTo(number, [](app::documents::LoadResult result) {
        if (result == app::documents::LoadResult::Missing) {
            platform::MsgBox(kNumberUnknown);
            return;
        }
        platform::SingleWindow<goToInvoice>::closeIfOpen();
    });
}

void showGoToInvoice() { platform::showInFront(goToInvoice::instance()); }

}  // namespace invoices

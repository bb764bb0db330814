/*
 * Takes a document from a tab to the printing function of the chosen layout. A PrintCommand holds
 * what differs between invoices and estimates, so determineLayout runs one sequence for both, and
 * the two public functions add only the calls to their own tab. The layout is read first, then the
 * document is checked, saved and reloaded, and the number that comes back is what gets printed.
 */
#include "printing/LayoutChoice.h"
#include "app/AppState.h"
#include "app/ConnectOrReport.h"
#include "app/DocumentTabViews.h"
#include "platform/Messages.h"
#include "printing/DocumentPrinting.h"
#include <array>
#include <functional>

namespace printing {

// These constants are visible to other files only through the extern declarations in the header;
// without that include, a const pointer would be local to this file.
const char* const kNoInvoiceLayout = "Please select an invoice layout in your preferences before proceeding.";
const char* const kNoEstimateLayout = "Please select an estimate layout in your preferences before proceeding.";
const char* const kSaveInvoiceFirst = "Please save this invoice before printing it.";
const char* const kSaveEstimateFirst = "Please save this estimate before printing it.";

namespace {

// layoutColumn must be a column that selectLayout returns, since chosenLayout looks it up in that
// result. Values are given by position, and noLayout and saveFirst share a type, so swapping them
// would still compile.
struct PrintCommand {
    app::Document document;
    const char* selectLayout;
    const char* layoutColumn;
    const char* noLayout;
    const char* saveFirst;
    std::array<void (*)(long long), 3> layouts;  // layouts 1, 2 and 3
};

const PrintCommand kPrintInvoice{app::Document::Invoice,
                                 "select invoiceLayout from tblCompanyData",
                                 "invoiceLayout",
                                 kNoInvoiceLayout,
                                 kSaveInvoiceFirst,
                                 {printInvoice, printInvoice2, printInvoice3}};

const PrintCommand kPrintEstimate{app::Document::Estimate,
                                  "select estimateLayout from tblCompanyData",
                                  "estimateLayout",
                                  kNoEstimateLayout,
                                  kSaveEstimateFirst,
                                  {printEstimate, printEstimate2, printEstimate3}};

// The layout of the company row (NULL, and no row, read 0); nothing when the connection failed.
std::optional<int> chosenLayout(const PrintCommand& command) {
    const auto connection = app::connectOrReport(app::kConnectIssue);
    // An empty result differs from 0: here the failure has already been reported, whereas 0 leads
    // to the noLayout message.
    if (!connection) return std::nullopt;
    return connection->select(command.selectLayout).field(command.layoutColumn).integerValue();
}

// Each step runs only when the one before it succeeded; the step that stops says so, once.
void determineLayout(const PrintCommand& command, const std::function<bool()>& isStored,
                     const std::function<std::optional<long long>()>& saveIfUnsavedAndReload) {
    // Reading the layout before anything is saved means that a failed connection ends the command
    // with the document untouched.
    const std::optional<int> layout = chosenLayout(command);
    if (!layout) return;
    // A document with unsaved changes passes even if it was never stored, because the next step
    // saves it. Only one with neither changes nor a stored row stops here.
    if (!app::state().hasUnsavedChanges(command.document) && !isStored()) {
        platform::MsgBox(QString::fromUtf8(command.saveFirst));
        return;
    }
    const std::optional<long long> number = saveIfUnsavedAndReload();
    if (!number) return;
    // This is tested after the save, so the document is stored even when no layout has been
    // chosen. Layout 3 calls layouts[2], which is printInvoice3 for an invoice.
    if (*layout == 0)
        platform::MsgBox(QString::fromUtf8(command.noLayout));
    else if (*layout >= 1 && *layout <= 3)
        command.layouts[*layout - 1](*number);
}

}  // namespace

// Both lambdas hold the tab by reference, which works because determineLayout calls them before it
// returns and keeps neither.
void determineInvoiceLayout(app::InvoiceTabView& invoiceTab) {
    determineLayout(
        kPrintInvoice, [&] { return invoiceTab.invoiceIsStored(); },
        [&] { return invoiceTab.saveIfUnsavedAndReload(); });
}

void determineEstimateLayout(app::EstimateTabView& estimateTab) {
    determineLayout(
        kPrintEstimate, [&] { return estimateTab.estimateIsStored(); },
        [&] { return estimateTab.saveIfUnsavedAndReload(); });
}

}  // namespace printing

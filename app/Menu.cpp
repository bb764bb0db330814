/*
 * Defines the menu bar as one flat table and builds the shared router from it. Items refer to
 * their parents by name, and both the router and menuPath work from the same rows, so a caption
 * changed in the table also changes in the messages that name the item. Menu() builds the bar on
 * its first call and installs the quit question, which goes to the main window when one is
 * registered.
 */
#include "app/Menu.h"

#include "app/AppState.h"
#include "app/MainWindowView.h"

#include <array>
#include <cstring>
#include <stdexcept>

namespace app {

namespace {

using enum platform::MenuItemKind;

// Each row holds the item's name, its parent's name, kind, caption, shortcut and a flag. A title
// has a null parent; any other parent must be spelled exactly as that row's name, and here it
// stands before its children. The names are keys for look-ups, so renaming one means changing each
// place that uses it. The array size must follow the number of rows.
constexpr std::array<platform::MenuItemDefinition, 43> kMenuItems{{
    {"FileMenu", nullptr, Title, "&File", "", true},
    {"newWindow", "FileMenu", Command, "New Viewer Window", "Cmd+N", true},
    {"closeWindow", "FileMenu", Command, "Close", "Cmd+W", true},
    {"FileQuit", "FileMenu", Quit, "Quit", "Cmd+Q", true},

    {"EditMenu", nullptr, Title, "&Edit", "", true},
    {"EditUndo", "EditMenu", Command, "Undo", "Cmd+Z", true},
    {"UntitledMenu4", "EditMenu", Separator, "-", nullptr, true},
    {"EditCut", "EditMenu", Command, "Cut", "Cmd+X", true},
    {"EditCopy", "EditMenu", Command, "Copy", "Cmd+C", true},
    {"EditPaste", "EditMenu", Command, "Paste", "Cmd+V", true},
    {"EditClear", "EditMenu", Command, "Clear", "", true},
    {"menuPreferences", "EditMenu", Preferences, "Preferences", "Cmd+;", true},

    {"menuReports", nullptr, Title, "Reports", "", true},
    {"menuChooseReports", "menuReports", Command, "Report Chooser", "Cmd+R", true},
    {"UntitledMenu3", "menuReports", Separator, "-", nullptr, true},
    {"menuRegister", "menuReports", Command, "Register", "Cmd+Shift R", true},
    {"UntitledMenu2", "menuReports", Separator, "-", nullptr, true},
    {"menuCustomerReports", "menuReports", Submenu, "Customer Reports", nullptr, true},
    {"menuCustomerList", "menuCustomerReports", Command, "Customer List", "", true},
    {"menuCustomerByLocation", "menuCustomerReports", Command, "Customer By Location", "", true},
    {"menuCustomerStatement", "menuCustomerReports", Command, "Customer Statement", "", true},
    {"menuEstimateReports", "menuReports", Submenu, "Estimate Reports", nullptr, true},
    {"menuEstimateList", "menuEstimateReports", Command, "Estimate List", "", true},
    {"menuInvoicedEstimates", "menuEstimateReports", Command, "Invoiced Estimates", "", true},
    {"menuInvoiceReports", "menuReports", Submenu, "Invoice Reports", nullptr, true},
    // Same key as "Report Chooser", which keeps it: this item answers no shortcut.
    {"menuInvoiceRegister", "menuInvoiceReports", Command, "Register", "Cmd+R", true},
    {"menuOpenInvoices", "menuInvoiceReports", Command, "Open Invoices", "", true},
    {"menuPaidInvoices", "menuInvoiceReports", Command, "Paid Invoices", "", true},
    {"menuVoidInvoices", "menuInvoiceReports", Command, "Void Invoices", "", true},
    {"menuInventoryReports", "menuReports", Submenu, "Inventory Reports", nullptr, true},
    {"menuInStock", "menuInventoryReports", Command, "In Stock", "", true},
    {"menuInventoryMovement", "menuInventoryReports", Command, "Inventory Movement", "", true},

    {"menuTools", nullptr, Title, "Tools", "", false},
    {"menuGoTo", "menuTools", Command, "Go To Invoice", "Cmd+G", true},
    {"UntitledMenu1", "menuTools", Separator, "-", nullptr, true},
    {"menuReactivateInventory", "menuTools", Command, "Reactivate Inventory", "", true},
    {"menuReactivateService", "menuTools", Command, "Reactivate Service", "", true},
    {"UntitledMenu0", "menuTools", Separator, "-", nullptr, true},
    {"menuBackupData", "menuTools", Command, "Backup Data", "", true},
    {"menuRestoreData", "menuTools", Command, "Restore Data", "", true},

    {"menuHelp", nullptr, Title, "Help", "", false},
    {"menuSelectHelp", "menuHelp", Command, "Cobaltquill Help", "Cmd+?", false},
    {"aboutCobaltquill", "menuHelp", About, "About Cobaltquill", "", true},
}};

// Compares the text of the names, not the pointers, and returns the first match, so names must be
// unique. An unknown name throws, which also brings out a misspelled parent as soon as menuPath
// climbs through it. The name must not be null.
const platform::MenuItemDefinition& definitionNamed(const char* name) {
    for (const platform::MenuItemDefinition& entry : kMenuItems)
        if (std::strcmp(entry.name, name) == 0) return entry;
    throw std::invalid_argument(std::string("no menu item ") + name);
}

}  // namespace

// The span looks straight into the constant table, so it stays valid for the whole run.
std::span<const platform::MenuItemDefinition> menuItems() { return kMenuItems; }

// Climbs from the item to its title, putting each caption in front of what is already there. For
// menuOpenInvoices the path grows from "Open Invoices" to "Invoice Reports > Open Invoices" and
// then "Reports > Invoice Reports > Open Invoices". The climb ends at a null parent, so parents
// must not form a circle.
QString menuPath(const char* item) {
    QString path;
    for (const platform::MenuItemDefinition* entry = &definitionNamed(item); entry;
         entry = entry->parent ? &definitionNamed(entry->parent) : nullptr) {
        // The ampersand marks a mnemonic letter and is not part of the caption a person sees:
        // "&File" becomes "File".
        const QString caption = QString::fromUtf8(entry->text).remove(QLatin1Char('&'));
        path = path.isEmpty() ? caption : caption + QStringLiteral(" > ") + path;
    }
    return path;
}

// The isBuilt test keeps later calls from building the items again or replacing the quit question.
platform::MenuRouter& Menu() {
    platform::MenuRouter& router = platform::MenuRouter::instance();
    if (router.isBuilt()) return router;
    router.build(kMenuItems);
    // Quitting is a way out of the documents too: their unsaved work is asked about first.
    router.setQuitQuestion([](std::function<void()> quit) {
        // The main window is looked up when the user quits, not when the menu is built, so one
        // registered later is still asked. Quitting is handed over as the step to run after the
        // last answer; if a save question is closed, that step does not run and the application
        // stays open.
        if (MainWindowView* mainWindow = state().mainWindow())
            mainWindow->leaveDocumentsThen(std::move(quit));
        else
            quit();
    });
    return router;
}

}  // namespace app

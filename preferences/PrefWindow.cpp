/*
 * Offers a small panel of icons with captions, each opening one preference window. A click reaches
 * a handler by name: the control table gives the name, the constructor ties it to a plain
 * function, and that function opens the window. Icon and caption are separate controls, so each
 * target is wired twice.
 */
#include "PrefWindow.h"
#include "GeneralPrefs.h"
#include "ProductsPrefs.h"
#include "app/AppState.h"
#include "app/Menu.h"
#include <array>

namespace preferences {

namespace {

using platform::ControlKind;
using platform::ControlProps;
using platform::EventKind;

// Each caption sits under its icon on nearly the same centre: 140 + 36 / 2 = 158 for Canvas1 and
// 136 + 45 / 2 = 158.5 for StaticText2. Moving one means moving the other.
const std::array<platform::ControlRow, 9> kPrefWindowControls{{
    {"StaticText1", ControlKind::Label, nullptr, -1, 194, 14, 113, 20, "Select a Preference", {}, {}},
    {"Separator1", ControlKind::Separator, nullptr, -1, 20, 46, 460, 4, "", {}, {}},
    {"Canvas1", ControlKind::Canvas, nullptr, -1, 140, 62, 36, 32, "", ControlProps{.icon = "General"},
     {{{EventKind::MouseDown, "Canvas1_MouseDown"}}}},
    {"StaticText2", ControlKind::Label, nullptr, -1, 136, 92, 45, 20, "General", {},
     {{{EventKind::MouseDown, "StaticText2_MouseDown"}}}},
    {"Canvas2", ControlKind::Canvas, nullptr, -1, 225, 62, 36, 32, "",
     ControlProps{.hidden = true, .disabled = true, .icon = "IncomeTypes"}, {{{EventKind::MouseDown, "Canvas2_MouseDown"}}}},
    {"StaticText3", ControlKind::Label, nullptr, -1, 218, 92, 56, 31, "Ledger Products",
     ControlProps{.hidden = true, .disabled = true, .textAlign = 1, .multiline = true},
     {{{EventKind::MouseDown, "StaticText3_MouseDown"}}}},
    {"Separator2", ControlKind::Separator, nullptr, -1, 20, 124, 460, 4, "", {}, {}},
    {"Canvas3", ControlKind::Canvas, nullptr, -1, 311, 62, 25, 32, "", ControlProps{.icon = "InvoiceLayout"},
     {{{EventKind::MouseDown, "Canvas3_MouseDown"}}}},
    {"StaticText4", ControlKind::Label, nullptr, -1, 300, 92, 49, 31, "Layout\nOptions",
     ControlProps{.textAlign = 1, .multiline = true}, {{{EventKind::MouseDown, "StaticText4_MouseDown"}}}},
}};

void showGeneralPrefs() { platform::showInFront(generalPrefs::instance()); }
void showProductsPrefs() { platform::showInFront(productsPrefs::instance()); }
// Goes through an application command, so this window needs no header of the layout window, unlike
// the two above.
void showInvoiceLayouts() { app::state().run(app::Command::ShowInvoiceLayouts); }

}  // namespace

prefWindow::prefWindow() : ControlWindow(QStringLiteral("Cobaltquill Preferences"), 500, 155) {
    setObjectName(QStringLiteral("prefWindow"));
    const std::pair<const char*, void (*)()> entries[] = {
        {"Canvas1_MouseDown", showGeneralPrefs},   {"StaticText2_MouseDown", showGeneralPrefs},
        {"Canvas2_MouseDown", showProductsPrefs},  {"StaticText3_MouseDown", showProductsPrefs},
        {"Canvas3_MouseDown", showInvoiceLayouts}, {"StaticText4_MouseDown", showInvoiceLayouts},
    };
    // The names are compared as text with those in the control table, so both spellings must
    // agree. The functions capture nothing and so do not depend on this window's lifetime.
    for (const auto& [handler, opens] : entries) on(QString::fromUtf8(handler), opens);
    build(kPrefWindowControls);
    setResizable(true);
    app::Menu().attachTo(this);
}

}  // namespace preferences

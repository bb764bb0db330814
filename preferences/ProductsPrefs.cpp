/*
 * Builds the window that adds ledger products and handles its two buttons. A constant table
 * describes the controls, and the constructor ties the action names in it to handlers before
 * building them. Adding runs in steps, from the name check through the connection to the insert,
 * and each step that fails ends the attempt with the typed name still in the field. Only a
 * successful insert clears it for the next product.
 */
#include "ProductsPrefs.h"
#include "LedgerProductRows.h"
#include "app/ConnectOrReport.h"
#include "app/Menu.h"
#include "platform/Messages.h"
#include <array>

namespace preferences {

namespace {

using platform::ControlKind;
using platform::ControlProps;
using platform::EventKind;

const std::array<platform::ControlRow, 5> kProductsPrefsControls{{
    {"StaticText3", ControlKind::Label, nullptr, -1, 27, 44, 217, 36,
     "Please enter the name of the product you would like to add for purchase...",
     ControlProps{.textSize = 10, .textAlign = 1, .multiline = true}, {}},
    {"GroupBox3", ControlKind::GroupBox, nullptr, -1, 20, 14, 231, 156, "Add a Product", {}, {}},
    {"addCategory", ControlKind::PushButton, "GroupBox3", -1, 27, 123, 101, 20, "Add Product",
     ControlProps{.isDefault = true}, {{{EventKind::Action, "addCategory_Action"}}}},
    {"categoryName", ControlKind::EditField, "GroupBox3", -1, 27, 89, 217, 22, "", {}, {}},
    {"categoryClose", ControlKind::PushButton, "GroupBox3", -1, 175, 123, 69, 20, "Close",
     ControlProps{.isCancel = true}, {{{EventKind::Action, "categoryClose_Action"}}}},
}};

}  // namespace

const char* const productsPrefs::kNameRequired = "Please enter a name for this category.";
// Appended directly to the typed name, hence the leading space: "Ink" gives "Ink product has been
// successfully created."
const char* const productsPrefs::kCreated = " product has been successfully created.";
const char* const productsPrefs::kNotSaved = "This product could not be saved. Please try again.";

productsPrefs::productsPrefs() : ControlWindow(QStringLiteral("Products"), 272, 198) {
    setObjectName(QStringLiteral("productsPrefs"));
    // The action names here must match the strings in the control table, since they are all that
    // links a button to its handler.
    on(QStringLiteral("addCategory_Action"), [this] { addCategory_Action(); });
    on(QStringLiteral("categoryClose_Action"), [] { closeIfOpen(); });
    build(kProductsPrefsControls);
    setResizable(true);
    app::Menu().attachTo(this);
    // The button comes first in the keyboard order; typing starts in the name.
    edit(QStringLiteral("categoryName"))->setFocus();
}

void productsPrefs::addCategory_Action() {
    platform::EditField* name = edit(QStringLiteral("categoryName"));
    // An empty name is turned away before a connection is opened.
    if (name->text().isEmpty()) {
        platform::MsgBox(QString::fromUtf8(kNameRequired));
        return;
    }
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    if (!addLedgerProduct(*connection, name->text())) {
        platform::MsgBox(QString::fromUtf8(kNotSaved));
        return;
    }
    // Released before the message, so that the connection is not held while the box is up.
    connection.reset();
    platform::MsgBox(name->text() + QString::fromUtf8(kCreated));
    // Cleared only after the message above has read the name from the field.
    name->setText(QString());
}

}  // namespace preferences

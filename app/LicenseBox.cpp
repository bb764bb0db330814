/*
 * Shows the licence agreement and sends the user on to the business form or out of the
 * application. The window is laid out from a table of control rows whose action names are tied to
 * the two button methods in the constructor. Accepting shows a message, opens initialPrefs and
 * closes this window; declining closes the main window, if there is one, and quits through the
 * menu router.
 */
#include "app/LicenseBox.h"

#include "app/AppState.h"
#include "app/InitialPrefs.h"
#include "app/MainWindowView.h"
#include "app/Menu.h"
#include "platform/Messages.h"
#include <array>

namespace app {

namespace {

using platform::ControlKind;
using platform::ControlProps;
using platform::EventKind;

// Line breaks stand only between the clauses. Within a clause the text wraps at the field's width,
// so it can be edited without counting characters.
const char* const kAgreement =
    "MAROVANE COBALTQUILL LICENSE AGREEMENT\n\n"
    "Please read this agreement before using Cobaltquill. By pressing \"Accept\" you agree to "
    "its terms. If you do not agree, press \"Disagree\" and Cobaltquill will close.\n\n"
    "1. Licence. Marovane grants you a personal, non-exclusive licence to install and use one "
    "copy of Cobaltquill on one computer for keeping the books of your business.\n\n"
    "2. Your data. The customers, invoices, estimates, payments and other records you enter stay "
    "yours. Cobaltquill keeps them in a data folder on this computer and sends nothing anywhere. "
    "You are responsible for keeping backup copies of your data.\n\n"
    "3. Restrictions. You may not rent, lend or resell Cobaltquill, nor remove its notices.\n\n"
    "4. No warranty. Cobaltquill is provided \"as is\", without warranty of any kind. Check the "
    "figures it produces before relying on them for tax or legal purposes.\n\n"
    "5. Limitation of liability. Marovane is not liable for any loss of data, profit or business "
    "arising from the use of Cobaltquill, to the extent the law allows.\n\n"
    "6. Termination. This licence ends if you break its terms; you must then stop using "
    "Cobaltquill and remove it from your computer.";

// The four numbers after -1 are left, top, width and height within the 425 by 601 window. The
// agreement field starts at 303 and is 246 high, so it ends at 549, just above the buttons at 561;
// a taller field would run into them. The array size is fixed, so a row added or removed means
// changing the 8 as well.
const std::array<platform::ControlRow, 8> kLicenseBoxControls{{
    {"StaticText1", ControlKind::Label, nullptr, -1, 19, 271, 117, 20, "License Agreement:", {}, {}},
    {"PushButton1", ControlKind::PushButton, nullptr, -1, 65, 561, 69, 20, "Accept", {},
     {{{EventKind::Action, "PushButton1_Action"}}}},
    {"PushButton2", ControlKind::PushButton, nullptr, -1, 288, 561, 69, 20, "Disagree", {},
     {{{EventKind::Action, "PushButton2_Action"}}}},
    {"EditField1", ControlKind::EditField, nullptr, -1, 19, 303, 385, 246, kAgreement,
     ControlProps{.multiline = true, .readOnly = true}, {}},
    {"StaticText2", ControlKind::Label, nullptr, -1, 145, 190, 133, 20, "Marovane Cobaltquill",
     ControlProps{.bold = true, .textSize = 13, .textAlign = 1}, {}},
    {"StaticText3", ControlKind::Label, nullptr, -1, 161, 208, 100, 20, "Version 1.0.0",
     ControlProps{.textSize = 11, .textAlign = 1}, {}},
    {"StaticText4", ControlKind::Label, nullptr, -1, 122, 229, 179, 30,
     "Copyright 2007 Marovane.\nAll rights reserved.",
     ControlProps{.textSize = 11, .textAlign = 1, .multiline = true}, {}},
    {"Canvas1", ControlKind::Canvas, nullptr, -1, 139, 14, 144, 155, "", ControlProps{.icon = "InAppIcon"}, {}},
}};

}  // namespace

const char* const licenseBox::kThankYou =
    "Thank you for using Cobaltquill. Before beginning, please input your initial settings...";

licenseBox::licenseBox() : ControlWindow(QStringLiteral("License Agreement"), 425, 601) {
    setObjectName(QStringLiteral("licenseBox"));
    // The action names here must match those in the buttons' rows of kLicenseBoxControls, since
    // the text is the only tie between a button and its method.
    on(QStringLiteral("PushButton1_Action"), std::function<void()>([this] { PushButton1_Action(); }));
    on(QStringLiteral("PushButton2_Action"), std::function<void()>([this] { PushButton2_Action(); }));
    build(kLicenseBoxControls);
    // The agreement wraps at the field's width and scrolls only vertically.
    platform::MultiLineField* agreement = textArea(QStringLiteral("EditField1"));
    agreement->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    agreement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    agreement->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without a close box, the window itself offers no way past the agreement except its two
    // buttons.
    setCloseBox(false);
    Menu().attachTo(this);
    centerOnMainScreen();
}

// The business form is brought up before this window closes, so the application is not left
// without a window in between. Closing comes last because it ends the window whose method is still
// running.
void licenseBox::PushButton1_Action() {
    platform::MsgBox(QString::fromUtf8(kThankYou));
    platform::showInFront(initialPrefs::instance());
    closeIfOpen();
}

// MainWindowView::close asks nothing about unsaved work, so declining does not stop at a
// document's save question. With no main window registered, only the quit remains.
void licenseBox::PushButton2_Action() {
    if (MainWindowView* mainWindow = state().mainWindow()) mainWindow->close();
    Menu().quitApplication();
}

}  // namespace app

/*
 * Builds a window from a constant table of one picture and three labels, all in the constructor,
 * with no handlers of its own.
 */
#include "AboutBox.h"
#include "app/Menu.h"
#include <array>

namespace preferences {

namespace {

using platform::ControlKind;
using platform::ControlProps;

// The row count is part of the type: a fifth row needs it raised, and a removed row needs it
// lowered, or an empty row stays at the end.
const std::array<platform::ControlRow, 4> kAboutBoxControls{{
    {"Canvas1", ControlKind::Canvas, nullptr, -1, 139, 14, 144, 155, "", ControlProps{.icon = "InAppIcon"}, {}},
    {"StaticText1", ControlKind::Label, nullptr, -1, 145, 177, 133, 20, "Marovane Cobaltquill",
     ControlProps{.bold = true, .textSize = 13, .textAlign = 1}, {}},
    {"StaticText2", ControlKind::Label, nullptr, -1, 161, 201, 100, 20, "Version 1.0.0",
     ControlProps{.textSize = 11, .textAlign = 1}, {}},
    {"StaticText3", ControlKind::Label, nullptr, -1, 122, 241, 179, 30, "Copyright 2007 Marovane.\nAll rights reserved.",
     ControlProps{.textSize = 11, .textAlign = 1, .multiline = true}, {}},
}};

}  // namespace

aboutBox::aboutBox() : ControlWindow(QStringLiteral("About Marovane Cobaltquill"), 401, 355) {
    setObjectName(QStringLiteral("aboutBox"));
    build(kAboutBoxControls);
    setResizable(true);
    // The Menu is a temporary, gone after this statement, so what it attaches has to stand without
    // it.
    app::Menu().attachTo(this);
    centerOnMainScreen();
}

}  // namespace preferences

/*
 * Shows a question with a "Yes" and a "No" button and runs one of the two callbacks handed to
 * ask(). Both buttons end in answer(), which is told by a member pointer which callback to take.
 */
#include "app/documents/SaveBeforeNew.h"

namespace app::documents {

namespace {

using platform::ControlKind;
using platform::ControlRow;
using platform::EventKind;

const ControlRow kSaveBeforeNewRows[] = {
    {"StaticText1", ControlKind::Label, nullptr, -1, 20, 14, 310, 20, "Do you want to save before proceeding?",
     {.textAlign = 1}, {}},
    {"saveYes", ControlKind::PushButton, nullptr, -1, 72, 45, 69, 20, "Yes", {.isDefault = true},
     {{{EventKind::Action, "saveYes_Action"}}}},
    {"saveNo", ControlKind::PushButton, nullptr, -1, 209, 45, 69, 20, "No", {.isCancel = true},
     {{{EventKind::Action, "saveNo_Action"}}}},
};

}  // namespace

SaveBeforeNew::SaveBeforeNew(const char* windowName) : ControlWindow("Please confirm...", 350, 85) {
    setObjectName(QString::fromUtf8(windowName));
    on("saveYes_Action", [this] { answer(&SaveBeforeNew::yes_); });
    on("saveNo_Action", [this] { answer(&SaveBeforeNew::no_); });
    build(kSaveBeforeNewRows);
    // Over the main window, which opens centred too.
    centerOnMainScreen();
}

void SaveBeforeNew::ask(std::function<void()> yes, std::function<void()> no) {
    yes_ = std::move(yes);
    no_ = std::move(no);
}

void SaveBeforeNew::answer(std::function<void()> SaveBeforeNew::*chosen) {
    // Taken first, so that an answer does its work once.
    const std::function<void()> work = std::exchange(this->*chosen, {});
    // Both are emptied before the work runs, so callbacks that the work itself sets through ask()
    // are not wiped afterwards.
    yes_ = {};
    no_ = {};
    // With no callback set, the answer just closes the window; otherwise the window is dismissed
    // after the work has returned.
    if (work) work();
    dismiss();
}

}  // namespace app::documents

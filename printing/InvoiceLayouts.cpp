/*
 * Runs the window in which one of three print layouts is picked and a logo file is brought in. A
 * table describes the controls and names their handlers as strings; the constructor registers
 * handlers under those same strings, builds the controls and then shows the stored choice. Until
 * Save, the choice lives only in the radio buttons: the picture buttons merely turn one on, and
 * saveLayout reads them back. The logo goes its own way, installed as soon as a file is chosen,
 * whether or not the layout is saved afterwards.
 */
#include "printing/InvoiceLayouts.h"
#include "app/ConnectOrReport.h"
#include "app/FileTypes.h"
#include "app/Menu.h"
#include "platform/Messages.h"
#include "printing/CompanyLogo.h"
#include <array>

namespace printing {

namespace {

using platform::ControlKind;
using platform::ControlProps;
using platform::EventKind;

// A picture with its caption under it, as one button.
constexpr ControlProps pictureButton(const char* icon) {
    return ControlProps{.textSize = 9, .icon = icon, .captionPlacement = 4};
}

// The handler names in the last column must match the strings given to on() in the constructor,
// and the radio button names those in kLayoutButtons; the compiler checks neither. The array size
// has to follow the rows: one row too many does not compile, while a size left too large adds an
// empty row at the end.
const std::array<platform::ControlRow, 11> kInvoiceLayoutsControls{{
    {"layoutOne", ControlKind::BevelButton, nullptr, -1, 19, 29, 91, 128, "Standard Layout", pictureButton("LayoutOne"),
     {{{EventKind::MouseDown, "layoutOne_MouseDown"}}}},
    {"layoutTwo", ControlKind::BevelButton, nullptr, -1, 208, 29, 91, 128, "Layout With Logo",
     pictureButton("LayoutTwo"), {{{EventKind::MouseDown, "layoutTwo_MouseDown"}}}},
    {"layoutThree", ControlKind::BevelButton, nullptr, -1, 398, 29, 91, 128, "Letterhead Layout",
     pictureButton("LayoutThree"), {{{EventKind::MouseDown, "layoutThree_MouseDown"}}}},
    {"PushButton1", ControlKind::PushButton, nullptr, -1, 412, 260, 77, 20, "Save", ControlProps{.isDefault = true},
     {{{EventKind::Action, "PushButton1_Action"}}}},
    {"StaticText1", ControlKind::Label, nullptr, -1, 19, 6, 462, 16,
     "Choose the layout that fits your needs and click 'Save'", {}, {}},
    {"buttonOne", ControlKind::RadioButton, nullptr, -1, 19, 169, 91, 20, "Layout 1", {}, {}},
    {"buttonTwo", ControlKind::RadioButton, nullptr, -1, 208, 169, 91, 20, "Layout 2", {}, {}},
    {"buttonThree", ControlKind::RadioButton, nullptr, -1, 398, 169, 91, 20, "Layout 3", {}, {}},
    {"PushButton2", ControlKind::PushButton, nullptr, -1, 19, 216, 126, 20, "Choose Logo File", {},
     {{{EventKind::Action, "PushButton2_Action"}}}},
    {"StaticText2", ControlKind::Label, nullptr, -1, 19, 242, 195, 38,
     "You must use a TIFF format graphic file. Once selected,the file will be copied to your Cobaltquill Data "
     "folder.",
     ControlProps{.textSize = 10, .multiline = true}, {}},
    {"PushButton3", ControlKind::PushButton, nullptr, -1, 412, 216, 77, 20, "Cancel", ControlProps{.isCancel = true},
     {{{EventKind::Action, "PushButton3_Action"}}}},
}};

// The radio buttons in layout order: layout n is kLayoutButtons[n - 1].
constexpr std::array<const char*, 3> kLayoutButtons{"buttonOne", "buttonTwo", "buttonThree"};

void closeWindow() { platform::SingleWindow<invoiceLayouts>::closeIfOpen(); }

}  // namespace

const char* const invoiceLayouts::kLogoInstalled =
    "The file you selected has been copied to your Cobaltquill Data. You can now print Estimates and Invoices with "
    "your logo displayed.";
// This text and the next promise that the old logo is still in place, so installLogo has to leave
// it untouched whenever it returns one of the two failures.
const char* const invoiceLayouts::kLogoNotTiff =
    "The file you selected could not be read as a TIFF picture. Your logo has not been changed.";
const char* const invoiceLayouts::kLogoNotCopied =
    "The file you selected could not be copied to your Cobaltquill Data. Your logo has not been changed.";
const char* const invoiceLayouts::kLayoutNotSaved = "Your layout choice could not be saved.";

// checkLayout comes last because it turns on a radio button, which exists only once build has
// created the controls from the table.
invoiceLayouts::invoiceLayouts() : ControlWindow(QStringLiteral("Choose an Output Option"), 510, 300) {
    setObjectName(QStringLiteral("invoiceLayouts"));
    const std::pair<const char*, const char*> pictures[] = {
        {"layoutOne_MouseDown", kLayoutButtons[0]},
        {"layoutTwo_MouseDown", kLayoutButtons[1]},
        {"layoutThree_MouseDown", kLayoutButtons[2]},
    };
    // The init-capture copies the pointer into the handler, which outlives the local array; the
    // pointer stays valid because it refers to a string literal.
    for (const auto& [handler, button] : pictures)
        on(QString::fromUtf8(handler), [this, button = button] { radio(QString::fromUtf8(button))->setValue(true); });
    // The choice is read from the radio buttons, so saving has to come before closing. The window
    // closes whichever way saveLayout ends.
    on(QStringLiteral("PushButton1_Action"), [this] {
        saveLayout();
        closeWindow();
    });
    on(QStringLiteral("PushButton2_Action"), [this] { selectLogoFile(); });
    // Cancel drops only the radio choice; a logo installed earlier from this window stays.
    on(QStringLiteral("PushButton3_Action"), closeWindow);
    build(kInvoiceLayoutsControls);
    app::Menu().attachTo(this);
    app::Menu().registerHandler(this, QStringLiteral("closeWindow"), [] {
        closeWindow();
        return false;
    });
    checkLayout();
}

void invoiceLayouts::checkLayout() {
    const auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    const db::RecordSet company = connection->select(QStringLiteral("select invoiceLayout from tblCompanyData"));
    const int layout = company.field(QStringLiteral("invoiceLayout")).integerValue();
    // The range check guards the array index: a stored 2 turns on kLayoutButtons[1], "buttonTwo",
    // while 0 or 4 leaves the buttons as they were built.
    if (layout >= 1 && layout <= 3) radio(QString::fromUtf8(kLayoutButtons[layout - 1]))->setValue(true);
}

void invoiceLayouts::saveLayout() {
    const auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    int layout = 0;
    // The loop ends at the first button that is on, because layout is then no longer 0. With only
    // "buttonThree" on, index 2 gives layout 3.
    for (int index = 0; index < 3 && layout == 0; ++index)
        if (radio(QString::fromUtf8(kLayoutButtons[index]))->value()) layout = index + 1;
    // With no button on there is no choice to store, so the company row keeps its layouts.
    if (layout == 0) return;
    db::RecordSet company = connection->select(QStringLiteral("select * from tblCompanyData"));
    // Only an existing company row is changed; none is created here.
    if (company.eof()) return;
    company.edit();
    // One choice goes into both columns because printing reads them separately, one for invoices
    // and one for estimates.
    company.setField(QStringLiteral("invoiceLayout"), layout);
    company.setField(QStringLiteral("estimateLayout"), layout);
    if (!company.update()) platform::MsgBox(QString::fromUtf8(kLayoutNotSaved));
}

void invoiceLayouts::selectLogoFile() {
    const QString filter = app::FileTypes::nameFilter(QStringLiteral("image/x-tiff"));
    const QString chosen = platform::messages().chooseOpenFile(QStringLiteral("Choose Logo File"), filter);
    // An empty name means that no file was chosen, so the current logo stays and no message
    // appears.
    if (chosen.isEmpty()) return;
    switch (installLogo(chosen)) {
    case LogoChange::Installed: platform::MsgBox(QString::fromUtf8(kLogoInstalled)); break;
    case LogoChange::NotATiffPicture: platform::MsgBox(QString::fromUtf8(kLogoNotTiff)); break;
    case LogoChange::CopyFailed: platform::MsgBox(QString::fromUtf8(kLogoNotCopied)); break;
    }
}

// The constructor reads the stored layout, so a window that is already open comes forward with the
// radio choice it had, not with a fresh read.
void showInvoiceLayouts() { platform::showInFront(invoiceLayouts::instance()); }

}  // namespace printing

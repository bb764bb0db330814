/*
 * Shows the business-information form and, once its entries pass, has the database created and
 * opens the main window. The constructor binds handlers by name and then builds the controls from
 * a table whose rows carry the same names. The "Create Account" button runs a chain: starting
 * date, required names, starting numbers, hourly rate, creation. The first step that fails ends
 * the chain with the form still open, so the steps that change something come last. The marks set
 * while the user types do not block anything by themselves.
 */
#include "app/InitialPrefs.h"

#include "app/App.h"
#include "app/AppState.h"
#include "app/IntializeDatabase.h"
#include "app/MainWindowView.h"
#include "app/Menu.h"
#include "app/StartingNumber.h"
#include "app/TypedNumber.h"
#include "app/Validators.h"
#include "platform/Conversions.h"
#include "platform/Messages.h"
#include <array>

namespace app {

namespace {

using platform::ControlKind;
using platform::ControlProps;
using platform::EventKind;

constexpr ControlKind Label = ControlKind::Label;
constexpr ControlKind Edit = ControlKind::EditField;
constexpr ControlKind Numeric = ControlKind::NumericEdit;
constexpr ControlKind Group = ControlKind::GroupBox;

// Hidden controls are still built and their text is still used: btnDONE_Action reads startDate,
// and the first-run rows read startBalance, startDescription and txtPO. Removing one from the
// table because it cannot be seen would break those readers.
constexpr ControlProps kHidden{.hidden = true};
constexpr ControlProps kHintCentred{.textSize = 10, .textAlign = 1};

// A row gives name, kind, enclosing group, position and size, text, properties and event handlers.
// Positions count from the window, not from the group: txtRate stands at 410 down, inside
// GroupBox3, which runs from 380 to 380 + 143 = 523. Moving a group therefore means moving its
// controls too. The 58 must follow the number of rows: with too many rows the table does not
// compile, and with too few the array is filled up with blank ones.
const std::array<platform::ControlRow, 58> kInitialPrefsControls{{
    {"GroupBox3", Group, nullptr, -1, 13, 380, 367, 143, "Time Tracking Information...", {}, {}},
    {"txtRate", Numeric, "GroupBox3", -1, 176, 410, 91, 22, "", {}, {{{EventKind::TextChange, "txtRate_TextChange"}}}},
    {"txtProjectNumber", Edit, "GroupBox3", -1, 176, 457, 91, 22, "1001", {},
     {{{EventKind::TextChange, "txtProjectNumber_TextChange"}}}},
    {"StaticText19", Label, "GroupBox3", -1, 18, 410, 129, 16, "Default Hourly Rate:", {}, {}},
    {"StaticText22", Label, "GroupBox3", -1, 18, 457, 167, 16, "Project Numbers start at:", {}, {}},
    {"StaticText25", Label, "GroupBox3", -1, 140, 432, 168, 20, "(Only numbers and decimal point)", kHintCentred, {}},

    {"GroupBox2", Group, nullptr, -1, 395, 380, 367, 143, "Ledger Information...", kHidden, {}},
    {"startBalance", Numeric, "GroupBox2", -1, 574, 410, 178, 22, "", kHidden,
     {{{EventKind::TextChange, "startBalance_TextChange"}}}},
    {"startDate", Edit, "GroupBox2", -1, 574, 457, 178, 22, "", kHidden, {{{EventKind::Open, "startDate_Open"}}}},
    {"startDescription", Edit, "GroupBox2", -1, 574, 482, 178, 22, "", kHidden, {}},
    {"STstartBalance", Label, "GroupBox2", -1, 402, 410, 103, 20, "Starting Balance:", kHidden, {}},
    {"STstartCheck", Label, "GroupBox2", -1, 402, 457, 88, 20, "Starting Date:", kHidden, {}},
    {"StaticText20", Label, "GroupBox2", -1, 402, 482, 80, 20, "Description:", kHidden, {}},
    {"StaticText24", Label, "GroupBox2", -1, 574, 432, 169, 20, "(Only numbers and decimal point)",
     ControlProps{.hidden = true, .textSize = 10, .textAlign = 1}, {}},

    {"GroupBox1", Group, nullptr, -1, 13, 63, 749, 305, "Invoice and Estimate Information...", {}, {}},
    {"txtTitle", Edit, "GroupBox1", -1, 145, 93, 184, 22, "", {}, {}},
    {"txtFirstName", Edit, "GroupBox1", -1, 110, 119, 219, 22, "", {}, {}},
    {"txtLastName", Edit, "GroupBox1", -1, 110, 144, 219, 22, "", {}, {}},
    {"txtCompany", Edit, "GroupBox1", -1, 110, 171, 267, 22, "", {}, {}},
    {"txtAddressLine1", Edit, "GroupBox1", -1, 110, 197, 267, 22, "", {}, {}},
    {"txtAddressLine2", Edit, "GroupBox1", -1, 110, 223, 267, 22, "", {}, {}},
    {"txtCity", Edit, "GroupBox1", -1, 110, 248, 267, 22, "", {}, {}},
    {"txtState", Edit, "GroupBox1", -1, 110, 274, 133, 22, "", {}, {}},
    {"txtCode", Edit, "GroupBox1", -1, 286, 274, 91, 22, "", {}, {}},
    {"txtCountry", Edit, "GroupBox1", -1, 110, 300, 267, 22, "", {}, {}},
    {"txtPhone", Edit, "GroupBox1", -1, 110, 327, 267, 22, "", {}, {}},
    {"txtFax", Edit, "GroupBox1", -1, 476, 93, 267, 22, "", {}, {}},
    {"txtEmail", Edit, "GroupBox1", -1, 476, 119, 267, 22, "", {}, {}},
    {"txtURL", Edit, "GroupBox1", -1, 476, 144, 267, 22, "", {}, {}},
    {"txtContactPerson", Edit, "GroupBox1", -1, 536, 171, 206, 22, "", {}, {}},
    {"txtLatePayment", Edit, "GroupBox1", -1, 537, 197, 206, 22, "", {}, {}},
    {"txtInvoice", Edit, "GroupBox1", -1, 652, 223, 91, 22, "1001", {},
     {{{EventKind::TextChange, "txtInvoice_TextChange"}}}},
    {"txtEstimate", Edit, "GroupBox1", -1, 652, 249, 91, 22, "1001", {},
     {{{EventKind::TextChange, "txtEstimate_TextChange"}}}},
    {"txtPO", Edit, "GroupBox1", -1, 652, 275, 91, 22, "1001", kHidden, {{{EventKind::TextChange, "txtPO_TextChange"}}}},
    {"txtEmployerID", Edit, "GroupBox1", -1, 652, 300, 91, 22, "", ControlProps{.hidden = true, .disabled = true}, {}},
    {"StaticText2", Label, "GroupBox1", -1, 29, 121, 73, 16, "First Name:", {}, {}},
    {"StaticText3", Label, "GroupBox1", -1, 29, 147, 73, 16, "Last Name:", {}, {}},
    {"StaticText4", Label, "GroupBox1", -1, 29, 200, 73, 16, "Address:", {}, {}},
    {"StaticText5", Label, "GroupBox1", -1, 29, 174, 73, 16, "Company:", {}, {}},
    {"StaticText6", Label, "GroupBox1", -1, 29, 226, 73, 16, "", {}, {}},
    {"StaticText7", Label, "GroupBox1", -1, 29, 276, 73, 16, "State/Prov.", {}, {}},
    {"StaticText8", Label, "GroupBox1", -1, 250, 276, 33, 16, "Code:", ControlProps{.textAlign = 2}, {}},
    {"StaticText9", Label, "GroupBox1", -1, 29, 330, 73, 16, "Phone:", {}, {}},
    {"StaticText10", Label, "GroupBox1", -1, 395, 96, 73, 16, "Fax:", {}, {}},
    {"StaticText11", Label, "GroupBox1", -1, 395, 121, 73, 16, "Email:", {}, {}},
    {"StaticText12", Label, "GroupBox1", -1, 29, 96, 113, 16, "Title/Description:", {}, {}},
    {"StaticText13", Label, "GroupBox1", -1, 395, 226, 167, 16, "Invoice Numbers start at:", {}, {}},
    {"StaticText15", Label, "GroupBox1", -1, 395, 147, 60, 16, "URL:", {}, {}},
    {"StaticText16", Label, "GroupBox1", -1, 395, 200, 134, 16, "Late Payment Terms:", {}, {}},
    {"StaticText17", Label, "GroupBox1", -1, 395, 252, 167, 16, "Estimate Numbers starts at:", {}, {}},
    {"StaticText18", Label, "GroupBox1", -1, 29, 303, 73, 16, "Country:", {}, {}},
    {"StaticText14", Label, "GroupBox1", -1, 29, 251, 73, 16, "City:", {}, {}},
    {"StaticText21", Label, "GroupBox1", -1, 395, 174, 95, 16, "Contact Person:", {}, {}},
    {"StaticText23", Label, "GroupBox1", -1, 395, 278, 195, 16, "Purchase Order Numbers start at:", kHidden, {}},
    {"StaticText26", Label, "GroupBox1", -1, 395, 303, 195, 32, "Employer Identification Number: (optional)",
     ControlProps{.hidden = true, .disabled = true, .multiline = true}, {}},
    {"StaticText1", Label, nullptr, -1, 13, 13, 735, 38,
     "Please fill in ALL of the information below. Cobaltquill relies on this information to function "
     "effectively.",
     ControlProps{.textAlign = 1, .multiline = true}, {}},
    {"btnDONE", ControlKind::PushButton, nullptr, -1, 622, 535, 140, 20, "Create Account", {},
     {{{EventKind::Action, "btnDONE_Action"}}}},
    {"PushButton1", ControlKind::PushButton, nullptr, -1, 13, 535, 69, 20, "Quit", {},
     {{{EventKind::Action, "PushButton1_Action"}}}},
}};

// Ties a control to the message shown when its text is not a starting number. The control name
// must match a row of the table above.
struct StartingNumberField {
    const char* control;
    const char* message;
};

// Checked in this order; each refusal names its field.
constexpr std::array<StartingNumberField, 3> kStartingNumberFields{{
    {"txtInvoice", "Invoice numbers must start at a whole number from 1 to 2147483647."},
    {"txtEstimate", "Estimate numbers must start at a whole number from 1 to 2147483647."},
    {"txtProjectNumber", "Project numbers must start at a whole number from 1 to 2147483647."},
}};

}  // namespace

const char* const initialPrefs::kNamesRequired =
    "You must at least input your First Name, Last Name, Company Name to proceed.";

// The handlers are registered before build creates the controls that name them, so an event raised
// during building already finds its handler.
initialPrefs::initialPrefs() : ControlWindow(QStringLiteral("Business Information"), 775, 575) {
    setObjectName(QStringLiteral("initialPrefs"));
    using universalMethods::markFieldValidity;
    // Each of these fields is paired with the check that fits its content: whole numbers for the
    // document numbers, validateAmount for the rate and validateDouble for the balance.
    const std::pair<const char*, universalMethods::Validator> numericFields[] = {
        {"txtRate", universalMethods::validateAmount},          {"txtProjectNumber", universalMethods::validateInteger},
        {"startBalance", universalMethods::validateDouble},     {"txtInvoice", universalMethods::validateInteger},
        {"txtEstimate", universalMethods::validateInteger},     {"txtPO", universalMethods::validateInteger},
    };
    // The handler name is put together from the control name, so "txtRate" gives
    // "txtRate_TextChange", which must equal the name in the control's table row.
    for (const auto& [field, validator] : numericFields) {
        const QString name = QString::fromUtf8(field);
        // The handler outlives the loop, so it holds its own copies of the name and the validator.
        // The field itself is looked up again at each change.
        on(name + QStringLiteral("_TextChange"),
           std::function<void()>([this, name, validator = validator] { markFieldValidity(edit(name), validator); }));
    }
    // Puts today's date into the hidden starting date in the short form. btnDONE_Action reads this
    // text back through ParseDate, so the format written here must stay one that ParseDate
    // accepts.
    on(QStringLiteral("startDate_Open"), std::function<void()>([this] {
           edit(QStringLiteral("startDate"))->setText(platform::ShortDate(QDate::currentDate()));
       }));
    on(QStringLiteral("btnDONE_Action"), std::function<void()>([this] { btnDONE_Action(); }));
    on(QStringLiteral("PushButton1_Action"), std::function<void()>([this] { PushButton1_Action(); }));
    build(kInitialPrefsControls);
    // Without a close box, "Quit" is the form's own button for leaving it unfinished, and that
    // handler closes the main window as well.
    setCloseBox(false);
    Menu().attachTo(this);
    centerOnMainScreen();
}

// The date is looked at before everything else, so an unreadable one is reported even when the
// names are empty too. Only a date that parses lets checkFields run.
void initialPrefs::btnDONE_Action() {
    if (!platform::ParseDate(edit(QStringLiteral("startDate"))->text())) {
        platform::MsgBox(QString::fromUtf8(kStartingDateInvalid));
        return;
    }
    checkFields();
}

void initialPrefs::checkFields() {
    // Only an empty field is refused; one holding a single space counts as filled. The three
    // fields share one message, so the loop stops at the first empty one.
    for (const char* required : {"txtFirstName", "txtLastName", "txtCompany"}) {
        if (edit(QString::fromUtf8(required))->text().isEmpty()) {
            platform::MsgBox(QString::fromUtf8(kNamesRequired));
            return;
        }
    }
    // defaultRows throws on a starting number it cannot read, so these fields are checked here,
    // while the user can still correct them.
    if (!startingNumbersValid()) return;
    const QString rate = edit(QStringLiteral("txtRate"))->text();
    // The rate is checked with the same NumberForm::Decimal that the company row later uses to
    // read it. The two must stay alike, or a rate accepted here could be read differently when it
    // is stored.
    if (!typedFigure(rate, NumberForm::Decimal, QStringLiteral("default hourly rate"))) return;
    // A failed creation keeps this form open, so the user can try again or quit.
    if (!App::instance().IntializeDatabase()) return;
    // The main window is shown before this form closes, so a window stays on the screen
    // throughout. When there is no main window, the form just closes.
    if (MainWindowView* mainWindow = state().mainWindow()) mainWindow->show();
    closeIfOpen();
}

// Stops at the first field that fails, so the user sees one message at a time. With 0 for invoices
// and "abc" for estimates, only the invoice message appears; the estimate message follows on the
// next press, once the invoice number is corrected.
bool initialPrefs::startingNumbersValid() {
    for (const StartingNumberField& field : kStartingNumberFields) {
        if (!startingNumber(edit(QString::fromUtf8(field.control))->text())) {
            platform::MsgBox(QString::fromUtf8(field.message));
            return false;
        }
    }
    return true;
}

// Leaves without running any check or creating the database. The main window, if there is one, is
// closed before the application is told to quit.
void initialPrefs::PushButton1_Action() {
    if (MainWindowView* mainWindow = state().mainWindow()) mainWindow->close();
    Menu().quitApplication();
}

}  // namespace app

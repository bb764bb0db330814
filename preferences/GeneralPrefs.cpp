/*
 * Loads the single company row into a form and writes the whole form back over it. One table pairs
 * each text field with its column and drives both directions, while the hourly rate and the start
 * tab are converted separately. The start tab lives in two popups kept at the same index: a
 * visible one with the names and a hidden one with the numbers that are stored. The update button
 * stays disabled until a row has been read, so loading must succeed before saving can be reached.
 */
#include "GeneralPrefs.h"
#include "CompanyDataRows.h"
#include "app/ConnectOrReport.h"
#include "app/Menu.h"
#include "app/TypedNumber.h"
#include "app/Validators.h"
#include "platform/Conversions.h"
#include "platform/ErrorGuard.h"
#include "platform/Messages.h"
#include <array>

namespace preferences {

namespace {

using platform::ControlKind;
using platform::ControlProps;
using platform::EventKind;

// Short names that keep the rows of the control table below readable.
constexpr ControlKind Label = ControlKind::Label;
constexpr ControlKind Edit = ControlKind::EditField;

// The fields in keyboard order, each with its label; the labels take no focus.
const std::array<platform::ControlRow, 42> kGeneralPrefsControls{{
    {"GroupBox1", ControlKind::GroupBox, nullptr, -1, 13, 14, 749, 305, "Invoice and Estimate Information...", {}, {}},
    {"StaticText12", Label, "GroupBox1", -1, 29, 47, 113, 16, "Title/Description:", {}, {}},
    {"txtTitle", Edit, "GroupBox1", -1, 145, 44, 184, 22, "", {}, {}},
    {"StaticText2", Label, "GroupBox1", -1, 29, 72, 73, 16, "First Name:", {}, {}},
    {"txtFirstName", Edit, "GroupBox1", -1, 110, 70, 219, 22, "", {}, {}},
    {"StaticText3", Label, "GroupBox1", -1, 29, 98, 73, 16, "Last Name:", {}, {}},
    {"txtLastName", Edit, "GroupBox1", -1, 110, 95, 219, 22, "", {}, {}},
    {"StaticText5", Label, "GroupBox1", -1, 29, 125, 73, 16, "Company:", {}, {}},
    {"txtCompany", Edit, "GroupBox1", -1, 110, 122, 267, 22, "", {}, {}},
    {"StaticText4", Label, "GroupBox1", -1, 29, 151, 73, 16, "Address:", {}, {}},
    {"txtAddressLine1", Edit, "GroupBox1", -1, 110, 148, 267, 22, "", {}, {}},
    {"StaticText6", Label, "GroupBox1", -1, 29, 177, 73, 16, "", {}, {}},
    {"txtAddressLine2", Edit, "GroupBox1", -1, 110, 174, 267, 22, "", {}, {}},
    {"StaticText14", Label, "GroupBox1", -1, 29, 202, 73, 16, "City:", {}, {}},
    {"txtCity", Edit, "GroupBox1", -1, 110, 199, 267, 22, "", {}, {}},
    {"StaticText7", Label, "GroupBox1", -1, 29, 227, 73, 16, "State/Prov.", {}, {}},
    {"txtState", Edit, "GroupBox1", -1, 110, 225, 133, 22, "", {}, {}},
    {"StaticText8", Label, "GroupBox1", -1, 250, 227, 33, 16, "Code:", ControlProps{.textAlign = 2}, {}},
    {"txtCode", Edit, "GroupBox1", -1, 286, 225, 91, 22, "", {}, {}},
    {"StaticText18", Label, "GroupBox1", -1, 29, 254, 73, 16, "Country:", {}, {}},
    {"txtCountry", Edit, "GroupBox1", -1, 110, 251, 267, 22, "", {}, {}},
    {"StaticText9", Label, "GroupBox1", -1, 29, 281, 73, 16, "Phone:", {}, {}},
    {"txtPhone", Edit, "GroupBox1", -1, 110, 278, 267, 22, "", {}, {}},
    {"StaticText10", Label, "GroupBox1", -1, 395, 47, 73, 16, "Fax:", {}, {}},
    {"txtFax", Edit, "GroupBox1", -1, 476, 44, 267, 22, "", {}, {}},
    {"StaticText11", Label, "GroupBox1", -1, 395, 72, 73, 16, "Email:", {}, {}},
    {"txtEmail", Edit, "GroupBox1", -1, 476, 70, 267, 22, "", {}, {}},
    {"StaticText15", Label, "GroupBox1", -1, 395, 98, 60, 16, "URL:", {}, {}},
    {"txtURL", Edit, "GroupBox1", -1, 476, 95, 267, 22, "", {}, {}},
    {"StaticText21", Label, "GroupBox1", -1, 395, 125, 95, 16, "Contact Person:", {}, {}},
    {"txtContactPerson", Edit, "GroupBox1", -1, 536, 122, 206, 22, "", {}, {}},
    {"StaticText16", Label, "GroupBox1", -1, 395, 151, 134, 16, "Late Payment Terms:", {}, {}},
    {"txtLatePayment", Edit, "GroupBox1", -1, 537, 148, 206, 22, "", {}, {}},
    {"StaticText13", Label, "GroupBox1", -1, 395, 177, 167, 16, "Default Hourly Rate:", {}, {}},
    {"txtHourlyRate", Edit, "GroupBox1", -1, 652, 174, 91, 22, "", {},
     {{{EventKind::TextChange, "txtHourlyRate_TextChange"}}}},
    {"StaticText1", Label, "GroupBox1", -1, 395, 205, 195, 16, "Employer Identification Number:", {}, {}},
    {"txtEmployerID", Edit, "GroupBox1", -1, 652, 202, 91, 22, "", {}, {}},
    {"StaticText22", Label, "GroupBox1", -1, 395, 228, 229, 16, "Select The Initial Tab On Program Start:", {}, {}},
    {"tabPreference", ControlKind::PopupMenu, "GroupBox1", -1, 652, 230, 91, 20,
     "Estimates\rInvoices\rProjects\rCustomers\rInventory\rServices\rReports", ControlProps{.textSize = 11},
     {{{EventKind::Change, "tabPreference_Change"}}}},
    {"tabPreferenceID", ControlKind::PopupMenu, "GroupBox1", -1, 705, 251, 37, 20, "0\r1\r2\r3\r4\r5\r6",
     ControlProps{.hidden = true}, {}},
    {"btnUPDATE", ControlKind::PushButton, nullptr, -1, 622, 336, 140, 20, "Update Account Info", {},
     {{{EventKind::Action, "btnUPDATE_Action"}}}},
    {"PushButton1", ControlKind::PushButton, nullptr, -1, 13, 336, 140, 20, "Cancel", ControlProps{.isCancel = true},
     {{{EventKind::Action, "PushButton1_Action"}}}},
}};

// `field` must be the name of an edit field in the control table and `column` one of
// tblCompanyData; both are plain text, so the compiler catches no misspelling.
struct FieldColumn {
    const char* field;
    const char* column;
};

// The text fields and the columns they hold; the rate and the start tab are read apart.
constexpr std::array<FieldColumn, 17> kTextFields{{
    {"txtTitle", "title"},
    {"txtFirstName", "firstName"},
    {"txtLastName", "lastName"},
    {"txtCompany", "companyName"},
    {"txtAddressLine1", "addressLine1"},
    {"txtAddressLine2", "addressLine2"},
    {"txtCity", "addressCity"},
    {"txtState", "addressStateProvince"},
    {"txtCode", "addressPostalCode"},
    {"txtCountry", "addressCountry"},
    {"txtPhone", "phone"},
    {"txtFax", "fax"},
    {"txtEmail", "email"},
    {"txtURL", "url"},
    {"txtContactPerson", "contactName"},
    {"txtLatePayment", "lateTerms"},
    {"txtEmployerID", "employerID"},
}};

// Built from the same table that later looks the values up, so the columns asked for and the
// columns shown cannot drift apart.
QStringList textColumns() {
    QStringList columns;
    for (const FieldColumn& text : kTextFields) columns << QString::fromUtf8(text.column);
    return columns;
}

}  // namespace

const char* const generalPrefs::kNotRead = "Your business information could not be read.";
const char* const generalPrefs::kNotSaved = "Your business information could not be saved. Please try again.";

generalPrefs::generalPrefs() : ControlWindow(QStringLiteral("Business Information"), 776, 385) {
    setObjectName(QStringLiteral("generalPrefs"));
    // Only marks the field while the user types; whether the rate is accepted is decided again in
    // updateCompanyData.
    on(QStringLiteral("txtHourlyRate_TextChange"), [this] {
        app::universalMethods::markFieldValidity(edit(QStringLiteral("txtHourlyRate")),
                                                 app::universalMethods::validateAmount);
    });
    on(QStringLiteral("tabPreference_Change"), [this] { tabPreference_Change(); });
    on(QStringLiteral("btnUPDATE_Action"), [this] { btnUPDATE_Action(); });
    on(QStringLiteral("PushButton1_Action"), [] { closeIfOpen(); });
    build(kGeneralPrefsControls);
    app::Menu().attachTo(this);
    // Until the row has been read, writing the form back would overwrite it with blanks.
    button(QStringLiteral("btnUPDATE"))->setEnabled(false);
    // Comes after `build`, because it fills controls that have to exist, and after the button is
    // disabled, because a successful read enables it.
    platform::guarded([this] { displayCompanyData(); });
}

// Both early returns leave the update button disabled: no connection, and no row to show. Only the
// last line, reached with all fields filled, enables it.
void generalPrefs::displayCompanyData() {
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    const std::optional<CompanyData> company = readCompanyData(*connection, textColumns());
    if (!company) {
        platform::MsgBox(QString::fromUtf8(kNotRead));
        return;
    }
    // A column absent from the hash gives an empty string, which clears its field.
    for (const FieldColumn& text : kTextFields)
        edit(QString::fromUtf8(text.field))->setText(company->texts.value(QString::fromUtf8(text.column)));
    edit(QStringLiteral("txtHourlyRate"))->setText(platform::Str(company->billingRate));
    platform::PopupMenu* tabIDs = popup(QStringLiteral("tabPreferenceID"));
    // Looks the number up as text among the hidden popup's rows "0" to "6". A stored 3 is found at
    // index 3, which is "Customers" in the visible popup; a NULL was read as 0 and so selects
    // "Estimates".
    const int stored = tabIDs->findText(QString::number(company->tabPreference), Qt::MatchExactly);
    tabIDs->setListIndex(stored);
    // A number outside 0 to 6, such as 9, is not found: the hidden popup is then set to -1 and the
    // visible one is left as it was.
    if (stored >= 0) popup(QStringLiteral("tabPreference"))->setListIndex(stored);
    button(QStringLiteral("btnUPDATE"))->setEnabled(true);
}

bool generalPrefs::updateCompanyData() {
    // Checked before anything is collected or a connection is opened, so a refused rate leaves the
    // row untouched.
    const std::optional<platform::Decimal> rate =
        app::typedFigure(edit(QStringLiteral("txtHourlyRate"))->text(), app::NumberForm::Decimal,
                        QStringLiteral("default hourly rate"));
    if (!rate) return false;
    // Every text column is sent, changed or not, so a field the user has emptied blanks its
    // column.
    CompanyData company;
    for (const FieldColumn& text : kTextFields)
        company.texts.insert(QString::fromUtf8(text.column), edit(QString::fromUtf8(text.field))->text());
    // The typed figure is held as a decimal, but CompanyData carries a double; 0.1, for one, has
    // no exact double and becomes the closest one.
    company.billingRate = rate->nearestDouble();
    // Read from the hidden popup, whose text is the number itself: with "Projects" chosen it holds
    // "2", and 2 is stored.
    company.tabPreference = int(platform::CDbl(popup(QStringLiteral("tabPreferenceID"))->text()));
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return false;
    // False covers a missing row as well as a failed write, and both give the same message.
    if (writeCompanyData(*connection, company)) return true;
    platform::MsgBox(QString::fromUtf8(kNotSaved));
    return false;
}

// Copies the position, not the text, so the rows of both popups must stay in the same order and
// number. A tab added to one needs its number added at the same place in the other.
void generalPrefs::tabPreference_Change() {
    popup(QStringLiteral("tabPreferenceID"))->setListIndex(popup(QStringLiteral("tabPreference"))->listIndex());
}

// The form closes only on true; a refused rate or a failed connection keeps it open too.
void generalPrefs::btnUPDATE_Action() {
    // A failed write keeps the form and what was typed, so nothing is lost.
    if (updateCompanyData()) closeIfOpen();
}

}  // namespace preferences

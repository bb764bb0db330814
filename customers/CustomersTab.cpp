#include "CustomersTab.h"
#include "CustomerFields.h"
#include "CustomerImport.h"
#include "CustomerPopups.h"
#include "app/Validators.h"
#include "db/Database.h"
#include "platform/Conversions.h"
#include "platform/ErrorGuard.h"
#include "platform/Messages.h"
#include "platform/controls/ControlWindow.h"
#include <QPointer>

namespace customers {

using app::universalMethods::markFieldValidity;
using app::universalMethods::validateTax;

namespace {

constexpr const char* kCompanyNameMissing = "You must input a Company Name before saving.";
constexpr const char* kAdded = "The customer has been successfully added/edited.";
constexpr const char* kUpdated = "The customer has been successfully added/updated.";

// The form's fields and their columns, taxes apart.
template <class Visit> void forEachTextField(Visit visit) {
    for (const FieldColumn& field : kContactFields) visit(field);
    for (const FieldColumn& field : kBillingFields) visit(field);
    for (const FieldColumn& field : kShippingFields) visit(field);
}

}  // namespace

CustomersTab::CustomersTab(platform::ControlWindow& window) : window_(window) {
    lookupEstimateTaxRate = [this] { copyCustomerTaxRate(window_, kEstimatePair, "estTaxRate", "estTerms"); };
    window.on("customerSave_Action", [this] { customerSave_Action(); });
    window.on("customerEdit_Action", [this] { customerEdit_Action(); });
    window.on("customerListBox_DoubleClick", [this] { customerListBox_DoubleClick(); });
    window.on("customerListBox_CellBackgroundPaint", platform::tintEvenRows);
    window.on("PushButton1_Action", [this] { PushButton1_Action(); });
    window.on("PushButton2_Action", [this] { PushButton2_Action(); });
    window.on("PushButton3_Action", [this] { PushButton3_Action(); });
    window.on("txtPrimaryTax_TextChange", [this] { txtPrimaryTax_TextChange(); });
}

QString CustomersTab::text(const char* field) const { return window_.edit(field)->text(); }

void CustomersTab::customerListRefresh() {
    platform::Listbox* list = window_.list("customerListBox");
    list->deleteAllRows();
    auto connection = db::connectOrReport(db::kConnectIssue);
    if (!connection) return;
    for (db::RecordSet rows = connection->select(
             "select * FROM tblCustomers WHERE customerID > ? AND active = ? ORDER BY companyName",
             {0, QStringLiteral("Yes")});
         !rows.eof(); rows.moveNext()) {
        list->addRow({QString::number(rows.field("customerID").int64Value()), rows.field("companyName").stringValue(),
                      rows.field("billAddressCity").stringValue(),
                      rows.field("billAddressStateProvince").stringValue(),
                      rows.field("customerPhone").stringValue()});
    }
}

void CustomersTab::customerPopupRefresh() { refreshCustomerPair(window_, kInvoicePair); }

void CustomersTab::estCustomerPopupRefresh() {
    if (refreshCustomerPair(window_, kEstimatePair) == PairRefresh::Reset && lookupEstimateTaxRate)
        lookupEstimateTaxRate();
}

void CustomersTab::listCustomerDetails() {
    const platform::Listbox* list = window_.list("customerListBox");
    const int row = list->listIndex();
    if (row < 0) return;
    const QString key = list->cell(row, 0);
    auto connection = db::connectOrReport(db::kConnectIssue);
    if (!connection) return;
    const db::RecordSet customer =
        connection->select("SELECT * FROM tblCustomers WHERE customerID = ?", {key});
    if (customer.eof()) return;
    window_.label("txtCustomeriD")->setText(key);
    forEachTextField([&](const FieldColumn& field) {
        window_.edit(field.field)->setText(customer.field(field.column).stringValue());
    });
    for (const FieldColumn& tax : {kPrimaryTaxField, kSecondaryTaxField})
        window_.edit(tax.field)->setText(platform::Str(customer.field(tax.column).doubleValue()));
    platform::PushButton* save = window_.button("customerSave");
    save->setVisible(false);
    save->setEnabled(false);
    platform::PushButton* update = window_.button("customerEdit");
    update->setVisible(true);
    update->setEnabled(true);
}

void CustomersTab::saveCustomer() {
    auto connection = db::connectOrReport(db::kConnectIssue);
    if (!connection) return;
    db::Record record;
    record.integerColumn("customerID", connection->nextKey("tblCustomers", "customerID"));
    forEachTextField([&](const FieldColumn& field) { record.column(field.column, text(field.field)); });
    for (const FieldColumn& tax : {kPrimaryTaxField, kSecondaryTaxField})
        record.doubleColumn(tax.column, platform::CDbl(text(tax.field)));
    record.column("active", "Yes");
    if (!connection->insertRecord("tblCustomers", record)) {
        // The typed customer stays in the form, so nothing is lost.
        platform::MsgBox(platform::kUnexpectedErrorText);
        return;
    }
    connection.reset();
    clearForm();
    platform::MsgBox(kAdded);
}

void CustomersTab::editCustomers() {
    auto connection = db::connectOrReport(db::kConnectIssue);
    if (!connection) return;
    db::RecordSet customer = connection->select("select * from tblCustomers where customerID = ?",
                                                {window_.label("txtCustomeriD")->text()});
    bool written = !customer.eof();
    if (written) {
        customer.edit();
        forEachTextField([&](const FieldColumn& field) { customer.setField(field.column, text(field.field)); });
        for (const FieldColumn& tax : {kPrimaryTaxField, kSecondaryTaxField})
            customer.setField(tax.column, platform::CDbl(text(tax.field)));
        written = customer.update();
    }
    if (!written) {
        // The form stays loaded, so the changes can be stored again.
        platform::MsgBox(platform::kUnexpectedErrorText);
        return;
    }
    connection.reset();
    window_.label("txtCustomeriD")->setText(QString());
    clearForm();
    platform::MsgBox(kUpdated);
    showAdding();
    customerListRefresh();
}

void CustomersTab::customerRefreshSequence() {
    // Each refresh reports its own failure; none of them stops the ones after it.
    const std::function<void()> steps[] = {
        [this] { customerListRefresh(); },
        [this] { customerPopupRefresh(); },
        [this] { estCustomerPopupRefresh(); },
        [this] { if (projectListRefresh) projectListRefresh(); },
        [this] { if (ttCustomerRefresh) ttCustomerRefresh(); },
    };
    for (const auto& step : steps) platform::guarded(step);
}

bool CustomersTab::companyNameGiven() const {
    if (!text("txtCustomerCompany").isEmpty()) return true;
    platform::MsgBox(kCompanyNameMissing);
    return false;
}

void CustomersTab::customerSave_Action() {
    if (!companyNameGiven()) return;
    saveCustomer();
    customerRefreshSequence();
}

void CustomersTab::customerEdit_Action() {
    // An update must not blank a stored customer's name.
    if (!companyNameGiven()) return;
    editCustomers();
    customerRefreshSequence();
}

void CustomersTab::customerListBox_DoubleClick() { listCustomerDetails(); }

void CustomersTab::PushButton1_Action() {
    for (int i = 0; i < 6; ++i) window_.edit(kShippingFields[i].field)->setText(text(kBillingFields[i].field));
}

void CustomersTab::PushButton2_Action() {
    customerImport* window = customerImport::instance();
    QPointer<platform::ControlWindow> mainWindow(&window_);
    window->refreshMainWindow = [this, mainWindow] {
        if (mainWindow) customerRefreshSequence();
    };
    platform::showInFront(window);
}

void CustomersTab::PushButton3_Action() {
    // Cancel also ends editing, so a later Update cannot write the cleared form into the customer,
    // and the loaded customer's hidden secondary tax cannot reach the next new customer.
    clearForm();
    window_.label("txtCustomeriD")->setText(QString());
    showAdding();
}

void CustomersTab::txtPrimaryTax_TextChange() { markFieldValidity(window_.edit("txtPrimaryTax"), validateTax); }

void CustomersTab::clearForm() {
    for (const FieldColumn& field : kContactFields) window_.edit(field.field)->setText(QString());
    window_.edit(kPrimaryTaxField.field)->setText(QString());
    window_.edit(kSecondaryTaxField.field)->setText(QString());
    for (const FieldColumn& field : kBillingFields) window_.edit(field.field)->setText(QString());
    for (const FieldColumn& field : kShippingFields) window_.edit(field.field)->setText(QString());
}

void CustomersTab::showAdding() {
    platform::PushButton* update = window_.button("customerEdit");
    update->setVisible(false);
    update->setEnabled(false);
    platform::PushButton* save = window_.button("customerSave");
    save->setVisible(true);
    save->setEnabled(true);
}

}  // namespace customers

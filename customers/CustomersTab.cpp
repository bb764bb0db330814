#include "CustomersTab.h"
#include "CustomerFields.h"
#include "CustomerImport.h"
#include "CustomerPopups.h"
#include "app/AppState.h"
#include "app/ConnectOrReport.h"
#include "app/DocumentTabViews.h"
#include "app/TypedNumber.h"
#include "app/Validators.h"
#include "platform/Conversions.h"
#include "platform/ErrorGuard.h"
#include "platform/Messages.h"
#include "platform/controls/ControlWindow.h"
#include "platform/controls/ListColumn.h"

namespace customers {

using app::universalMethods::markFieldValidity;
using app::universalMethods::validateTax;

namespace {

constexpr const char* kCompanyNameMissing = "You must input a Company Name before saving.";
constexpr const char* kAdded = "The customer has been successfully added/edited.";
constexpr const char* kUpdated = "The customer has been successfully added/updated.";

template <class Visit> void forEachTextField(Visit visit) {
    for (const TextField& field : kContactFields) visit(field);
    for (const TextField& field : kBillingFields) visit(field);
    for (const TextField& field : kShippingFields) visit(field);
}

}  // namespace

CustomersTab::CustomersTab(platform::ControlWindow& window) : window_(window) {
    window.on("customerSave_Action", [this] { customerSave_Action(); });
    window.on("customerEdit_Action", [this] { customerEdit_Action(); });
    window.on("customerListBox_DoubleClick", [this] { customerListBox_DoubleClick(); });
    window.on("customerListBox_CellBackgroundPaint", platform::tintEvenRows);
    window.on("PushButton1_Action", [this] { PushButton1_Action(); });
    window.on("PushButton2_Action", [this] { PushButton2_Action(); });
    window.on("PushButton3_Action", [this] { PushButton3_Action(); });
    window.on("txtPrimaryTax_TextChange", [this] { txtPrimaryTax_TextChange(); });

    // Each refresh reports its own failure; none of them stops the ones after it.
    app::AppState& state = app::state();
    state.follow(&app::AppState::customersChanged, this, [this] { customerListRefresh(); });
    state.follow(&app::AppState::customersChanged, this, [this] { customerPopupRefresh(); });
    state.follow(&app::AppState::customersChanged, this, [this] { estCustomerPopupRefresh(); });
}

QString CustomersTab::text(const char* field) const { return window_.edit(field)->text(); }

void CustomersTab::customerListRefresh(std::optional<ListedCustomers> read) {
    platform::Listbox* list = window_.list("customerListBox");
    list->deleteAllRows();
    if (!read) {
        auto connection = app::connectOrReport(app::kConnectIssue);
        if (!connection) return;
        read = listedCustomers(*connection);
    }
    std::vector<platform::ListColumn> columns;
    columns.push_back(platform::ListColumn::ofKeys(std::move(read->ids)));
    for (platform::Utf8Texts* texts : {&read->companyNames, &read->cities, &read->states, &read->phones})
        columns.push_back(platform::ListColumn::ofUtf8Texts(std::move(*texts)));
    list->setValueColumns(std::move(columns));
}

void CustomersTab::customerPopupRefresh() {
    if (app::InvoiceTabView* invoice = app::state().invoiceTab()) refreshCustomerPair(invoice->customerPair());
}

void CustomersTab::estCustomerPopupRefresh() {
    if (app::EstimateTabView* estimate = app::state().estimateTab()) refreshCustomerPair(estimate->customerPair());
}

void CustomersTab::listCustomerDetails() {
    const platform::Listbox* list = window_.list("customerListBox");
    const int row = list->listIndex();
    if (row < 0) return;
    const QString key = list->cell(row, 0);
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    const std::optional<Customer> customer = customerById(*connection, key);
    if (!customer) return;
    window_.label("txtCustomeriD")->setText(key);
    forEachTextField([&](const TextField& field) { window_.edit(field.field)->setText((*customer).*field.member); });
    for (const TaxField& tax : kTaxFields) window_.edit(tax.field)->setText(platform::Str((*customer).*tax.member));
    platform::PushButton* save = window_.button("customerSave");
    save->setVisible(false);
    save->setEnabled(false);
    platform::PushButton* update = window_.button("customerEdit");
    update->setVisible(true);
    update->setEnabled(true);
}

std::optional<Customer> CustomersTab::typedCustomer() const {
    Customer customer;
    forEachTextField([&](const TextField& field) { customer.*field.member = text(field.field); });
    for (const TaxField& tax : kTaxFields) {
        const std::optional<platform::Decimal> rate =
            app::typedFigure(text(tax.field), app::NumberForm::Rate, QStringLiteral("tax rate"));
        if (!rate) return std::nullopt;
        customer.*tax.member = rate->nearestDouble();
    }
    return customer;
}

void CustomersTab::saveCustomer() {
    const std::optional<Customer> customer = typedCustomer();
    if (!customer) return;
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    if (!insertCustomer(*connection, *customer)) {
        // The typed customer stays in the form, so nothing is lost.
        platform::MsgBox(platform::kUnexpectedErrorText);
        return;
    }
    connection.reset();
    clearForm();
    platform::MsgBox(kAdded);
}

void CustomersTab::editCustomers() {
    const std::optional<Customer> customer = typedCustomer();
    if (!customer) return;
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    if (!updateCustomer(*connection, window_.label("txtCustomeriD")->text(), *customer)) {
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

bool CustomersTab::companyNameGiven() const {
    if (!text("txtCustomerCompany").isEmpty()) return true;
    platform::MsgBox(kCompanyNameMissing);
    return false;
}

void CustomersTab::customerSave_Action() {
    if (!companyNameGiven()) return;
    saveCustomer();
    announceCustomersChanged();
}

void CustomersTab::customerEdit_Action() {
    // An update must not blank a stored customer's name.
    if (!companyNameGiven()) return;
    editCustomers();
    announceCustomersChanged();
}

void CustomersTab::customerListBox_DoubleClick() { listCustomerDetails(); }

void CustomersTab::PushButton1_Action() {
    for (int i = 0; i < 6; ++i) window_.edit(kShippingFields[i].field)->setText(text(kBillingFields[i].field));
}

void CustomersTab::PushButton2_Action() { platform::showInFront(customerImport::instance()); }

void CustomersTab::PushButton3_Action() {
    // Cancel also ends editing, so a later Update cannot write the cleared form into the customer,
    // and the loaded customer's hidden secondary tax cannot reach the next new customer.
    clearForm();
    window_.label("txtCustomeriD")->setText(QString());
    showAdding();
}

void CustomersTab::txtPrimaryTax_TextChange() { markFieldValidity(window_.edit("txtPrimaryTax"), validateTax); }

void CustomersTab::clearForm() {
    for (const TextField& field : kContactFields) window_.edit(field.field)->setText(QString());
    for (const TaxField& tax : kTaxFields) window_.edit(tax.field)->setText(QString());
    for (const TextField& field : kBillingFields) window_.edit(field.field)->setText(QString());
    for (const TextField& field : kShippingFields) window_.edit(field.field)->setText(QString());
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

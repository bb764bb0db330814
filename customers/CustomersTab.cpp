/*
 * Drives the Customers tab: the list, the form below it and the refreshes after a change. The form
 * has two modes. Adding shows the Save button; loading a customer from the list puts its key into
 * the txtCustomeriD label and shows the Update button instead, and a stored update or Cancel goes
 * back to adding. Save and Update read the form through typedCustomer, write the row, and then
 * raise customersChanged, to which this tab's own list and the document tabs' pop-ups respond.
 */
#include "CustomersTab.h"
#include "CustomerFields.h"
#include "CustomerImport.h"
#include "CustomerPopups.h"
#include "app/AppState.h"
#include "app/BooksBusy.h"
#include "app/ConnectOrReport.h"
#include "app/CustomerOrder.h"
#include "app/DocumentTabViews.h"
#include "app/TypedNumber.h"
#include "app/Validators.h"
#include "platform/Conversions.h"
#include "platform/Messages.h"
#include "platform/controls/ControlWindow.h"
#include "platform/controls/ListColumn.h"
#include "platform/controls/ListRows.h"

namespace customers {

using app::universalMethods::markFieldValidity;
using app::universalMethods::validateTax;

namespace {

constexpr const char* kCompanyNameMissing = "You must input a Company Name before saving.";
constexpr const char* kAdded = "The customer has been successfully added/edited.";
constexpr const char* kUpdated = "The customer has been successfully added/updated.";

// The list's columns: the key, then the company name; past the shown ones, whether it is named.
constexpr int kIdColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kNamedColumn = 5;

// The list's columns of `read`.
std::vector<platform::ListColumn> listColumns(ListedCustomers read) {
    std::vector<platform::ListColumn> columns;
    columns.push_back(platform::ListColumn::ofKeys(std::move(read.ids)));
    for (platform::Utf8Texts* texts : {&read.companyNames, &read.cities, &read.states, &read.phones})
        columns.push_back(platform::ListColumn::ofUtf8Texts(std::move(*texts)));
    columns.push_back(platform::ListColumn::ofKeys(std::move(read.named)));
    return columns;
}

// Used both to load the form and to read it back, so the two cover the same fields.
template <class Visit> void forEachTextField(Visit visit) {
    for (const TextField& field : kContactFields) visit(field);
    for (const TextField& field : kBillingFields) visit(field);
    for (const TextField& field : kShippingFields) visit(field);
}

}  // namespace

// Gives list_ three functions: how to find the listbox, how to read the customers and how to show
// them. The reading one uses nothing but the connection it is given, so it touches no control.
CustomersTab::CustomersTab(platform::ControlWindow& window)
    : window_(window),
      list_(
          this, [&window] { return window.list("customerListBox"); },
          [](db::Connection& connection) { return listedCustomers(connection); },
          [this](ListedCustomers read) { showList(std::move(read)); }) {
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
    // The list learns which customers were written and can replace just those rows. The pop-ups
    // ignore that and refill completely.
    state.followCustomers(this, [this](const app::ChangedRows& written) { customerListRefresh(written); });
    state.follow(&app::AppState::customersChanged, this, [this] { customerPopupRefresh(); });
    state.follow(&app::AppState::customersChanged, this, [this] { estCustomerPopupRefresh(); });
}

QString CustomersTab::text(const char* field) const { return window_.edit(field)->text(); }

// Reads the whole list again, or only the named customers when the change names its keys. The keys
// may be dereferenced only after any() has been ruled out. They are copied into the lambda, which
// therefore does not depend on the caller's object.
void CustomersTab::customerListRefresh(const app::ChangedRows& written) {
    if (written.any()) {
        list_.refresh({});
        return;
    }
    list_.refresh([this, keys = *written.keys](db::Connection& connection) {
        placeCustomers(keys, listedCustomers(connection, keys));
    });
}

void CustomersTab::readListAhead() { list_.readAhead(); }

void CustomersTab::showList(ListedCustomers read) { window_.list("customerListBox")->setValueColumns(listColumns(std::move(read))); }

// Updates the list without reading all of it: first the old rows of the written customers go, then
// each customer read is inserted at its place. A renamed customer thus moves, a new one appears,
// and one that is no longer live is removed and not put back.
void CustomersTab::placeCustomers(const QList<long long>& written, const ListedCustomers& read) {
    const std::vector<platform::ListColumn> columns = listColumns(read);
    window_.list("customerListBox")->refreshRows([&](platform::RowsRefresh& rows) {
        // Goes from the bottom up, so that removing a row does not shift the ones still to be
        // checked.
        for (int row = rows.count() - 1; row >= 0; --row)
            if (written.contains(rows.value(row, kIdColumn).toLongLong())) rows.remove(row);
        for (qsizetype customer = 0; customer < qsizetype(read.ids.size()); ++customer) {
            const auto at = std::size_t(customer);
            const app::CustomerPlace place{read.named[at] != 0, read.companyNames.bytes(customer), read.ids[at]};
            // The test tells whether an existing row sorts before the new customer. With rows A, C
            // and E and a new D it answers true, true, false, so D belongs before E. It must
            // compare as listedCustomers sorts, or rows placed one by one would end up elsewhere
            // than after a full read.
            rows.insert(rows.placeFor([&](int row) {
                const QByteArray name = rows.value(row, kNameColumn).toString().toUtf8();
                return app::CustomerPlace{rows.value(row, kNamedColumn).toLongLong() != 0, name,
                                          rows.value(row, kIdColumn).toLongLong()} < place;
            }),
                        columns, customer);
        }
    });
}

// Does nothing while there is no invoice tab; the estimate version works the same way.
void CustomersTab::customerPopupRefresh() {
    if (app::InvoiceTabView* invoice = app::state().invoiceTab()) refreshCustomerPair(invoice->customerPair());
}

void CustomersTab::estCustomerPopupRefresh() {
    if (app::EstimateTabView* estimate = app::state().estimateTab()) refreshCustomerPair(estimate->customerPair());
}

// Loads the selected customer into the form and switches to editing. The form is changed only
// after the customer has been read, so with no selection, a failed connection or a missing
// customer it stays as it was.
void CustomersTab::listCustomerDetails() {
    const platform::Listbox* list = window_.list("customerListBox");
    const int row = list->listIndex();
    if (row < 0) return;
    const QString key = list->cell(row, 0);
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    const std::optional<Customer> customer = customerById(*connection, key);
    if (!customer) return;
    // This label is where editCustomers gets the key of the row to update.
    window_.label("txtCustomeriD")->setText(key);
    forEachTextField([&](const TextField& field) { window_.edit(field.field)->setText((*customer).*field.member); });
    for (const TaxField& tax : kTaxFields) window_.edit(tax.field)->setText(platform::Str((*customer).*tax.member));
    platform::PushButton* save = window_.button("customerSave");
    // Hides Save while a stored customer is loaded, so that it cannot be added a second time as a
    // new one.
    save->setVisible(false);
    save->setEnabled(false);
    platform::PushButton* update = window_.button("customerEdit");
    update->setVisible(true);
    update->setEnabled(true);
}

// Collects the form into a Customer, taking the texts as typed. The first tax rate that
// typedFigure refuses ends it with nothing, and the callers then stop before connecting.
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

// Adds the typed customer and clears the form, but does not refresh the list: that follows from
// the announcement in customerSave_Action. Other callers have to announce the key themselves.
std::optional<long long> CustomersTab::saveCustomer() {
    const std::optional<Customer> customer = typedCustomer();
    if (!customer) return std::nullopt;
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return std::nullopt;
    const std::optional<long long> key = insertCustomer(*connection, *customer);
    if (!key) {
        // The typed customer stays in the form, so nothing is lost.
        app::reportFailedWrite(*connection);
        return std::nullopt;
    }
    connection.reset();
    clearForm();
    platform::MsgBox(kAdded);
    return key;
}

std::optional<long long> CustomersTab::editCustomers() {
    const std::optional<Customer> customer = typedCustomer();
    if (!customer) return std::nullopt;
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return std::nullopt;
    // Read before the label is emptied below; the copy also supplies the key for the refresh and
    // the result.
    const QString id = window_.label("txtCustomeriD")->text();
    if (!updateCustomer(*connection, id, *customer)) {
        // The form stays loaded, so the changes can be stored again.
        app::reportFailedWrite(*connection);
        return std::nullopt;
    }
    connection.reset();
    // Emptied separately, since clearForm leaves the label alone.
    window_.label("txtCustomeriD")->setText(QString());
    clearForm();
    platform::MsgBox(kUpdated);
    showAdding();
    const long long key = id.toLongLong();
    // Refreshes this tab's list right away; the pop-ups wait for customersChanged, which
    // customerEdit_Action raises.
    customerListRefresh(app::ChangedRows::of({key}));
    return key;
}

bool CustomersTab::companyNameGiven() const {
    if (!text("txtCustomerCompany").isEmpty()) return true;
    platform::MsgBox(kCompanyNameMissing);
    return false;
}

// A save refused or failed wrote no customer; the lists and pop-ups refresh all the same.
void CustomersTab::customerSave_Action() {
    if (!companyNameGiven()) return;
    const std::optional<long long> written = saveCustomer();
    announceCustomersChanged(app::ChangedRows::of(written ? QList<long long>{*written} : QList<long long>{}));
}

void CustomersTab::customerEdit_Action() {
    // An update must not blank a stored customer's name.
    if (!companyNameGiven()) return;
    const std::optional<long long> written = editCustomers();
    announceCustomersChanged(app::ChangedRows::of(written ? QList<long long>{*written} : QList<long long>{}));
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

// Only marks the field while typing; what decides whether a rate can be stored is the check in
// typedCustomer.
void CustomersTab::txtPrimaryTax_TextChange() { markFieldValidity(window_.edit("txtPrimaryTax"), validateTax); }

// Empties every field in the field tables, the secondary tax included, but neither the key label
// nor the buttons. Code that ends editing must reset those as well.
void CustomersTab::clearForm() {
    for (const TextField& field : kContactFields) window_.edit(field.field)->setText(QString());
    for (const TaxField& tax : kTaxFields) window_.edit(tax.field)->setText(QString());
    for (const TextField& field : kBillingFields) window_.edit(field.field)->setText(QString());
    for (const TextField& field : kShippingFields) window_.edit(field.field)->setText(QString());
}

// Reverses the button switch made by listCustomerDetails, so that just one of Save and Update is
// offered at a time.
void CustomersTab::showAdding() {
    platform::PushButton* update = window_.button("customerEdit");
    update->setVisible(false);
    update->setEnabled(false);
    platform::PushButton* save = window_.button("customerSave");
    save->setVisible(true);
    save->setEnabled(true);
}

}  // namespace customers

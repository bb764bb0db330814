/*
 * Builds the first-run rows in memory and inserts none of them. Each small builder starts from an
 * empty record for one table and adds typed columns; defaultRows calls the builders in insert
 * order, mixing fixed rows with rows filled from the form's text. The starting-number fields are
 * parsed while the last rows are built, so a bad one throws and the caller gets no list at all.
 */
#include "app/DefaultRows.h"

#include "app/PayrollRows.h"
#include "app/StartingNumber.h"
#include "app/TypedNumber.h"
#include "platform/Conversions.h"
#include <stdexcept>

namespace app {

namespace {

// The record starts empty, so a column that a builder does not add is absent from the row.
DefaultRow row(const char* table) { return DefaultRow{QString::fromUtf8(table), {}}; }

// A seed row holds the starting number minus 1, so MAX + 1 gives out the starting number first.
int seedOf(const FormText& text, const char* field) {
    const std::optional<int> number = startingNumber(text(QString::fromUtf8(field)));
    if (!number) throw std::invalid_argument(std::string("not a starting number: ") + field);
    // Typing 1001 stores 1000, and 1000 + 1 gives out 1001 first. A start of 1 gives a seed of 0.
    return *number - 1;
}

DefaultRow categoryPayroll() {
    DefaultRow r = row("tblCategories");
    r.record.integerColumn("categoryID", 1);
    r.record.column("categoryName", "Payroll");
    r.record.column("active", "Yes");
    return r;
}

DefaultRow masterEmployee() {
    DefaultRow r = row("tblEmployees");
    r.record.integerColumn("employeeID", 0);
    r.record.column("employeeName", "Master Employee");
    r.record.column("active", "Hidden");
    return r;
}

DefaultRow creationInfo(const QDateTime& creationMoment) {
    DefaultRow r = row("tblCreationInfo");
    r.record.integerColumn("versionNumber", 1);
    r.record.column("buildID", "KTV061507");
    r.record.column("versionInfo", "Marovane Cobaltquill 1.0");
    r.record.dateColumn("creationDate", creationMoment);
    return r;
}

DefaultRow company(const FormText& text) {
    DefaultRow r = row("tblCompanyData");
    r.record.integerColumn("companyID", 1);
    const std::pair<const char*, const char*> texts[] = {
        {"companyName", "txtCompany"},       {"employerID", "txtEmployerID"},
        {"firstName", "txtFirstName"},       {"lastName", "txtLastName"},
        {"title", "txtTitle"},               {"phone", "txtPhone"},
        {"fax", "txtFax"},                   {"email", "txtEmail"},
        {"addressLine1", "txtAddressLine1"}, {"addressLine2", "txtAddressLine2"},
        {"addressCity", "txtCity"},          {"addressStateProvince", "txtState"},
        {"addressPostalCode", "txtCode"},    {"addressCountry", "txtCountry"},
        {"contactName", "txtContactPerson"},
    };
    // The texts are stored as typed. Column and control names do not follow one pattern
    // (contactName comes from txtContactPerson), so a new field needs its own pair here.
    for (const auto& [column, field] : texts) r.record.column(column, text(field));
    // The form has refused a rate that is no figure, past the largest or below the smallest.
    r.record.doubleColumn("billingRate", readTypedNumber(text("txtRate"), NumberForm::Decimal).stored());
    r.record.column("url", text("txtURL"));
    r.record.column("lateTerms", text("txtLatePayment"));
    r.record.integerColumn("invoiceLayout", 1);
    r.record.integerColumn("estimateLayout", 1);
    return r;
}

DefaultRow openingTransaction(const FormText& text, const QDate& startDate) {
    DefaultRow r = row("tblLedgerTransaction");
    r.record.integerColumn("transactionID", 1);
    // The column takes a date with a time, so the opening day is stored as its midnight.
    r.record.dateColumn("Date", QDateTime(startDate, QTime(0, 0)));
    r.record.doubleColumn("Amount", platform::Val(text("startBalance")));
    r.record.column("Description", text("startDescription"));
    r.record.column("Type", "Deposit");
    r.record.column("CheckNumber", "");
    // Product -2 is the "Initial Balance" row and category 0 the "None" row. Both are built
    // further down defaultRows, so these keys must change together with theirs.
    r.record.integerColumn("productID", -2);
    r.record.integerColumn("categoryID", 0);
    return r;
}

// Key 0 is the "0" that the customer pop-ups pair with "Select...", which customerChosen reads as
// no customer.
DefaultRow placeholderCustomer() {
    DefaultRow r = row("tblCustomers");
    r.record.integerColumn("customerID", 0);
    r.record.column("companyName", "Select...");
    r.record.column("billAddressCity", "Select Location...");
    r.record.column("shipAddressCity", "Select Location...");
    r.record.doubleColumn("primaryTax", 0.0);
    r.record.doubleColumn("postTotalTax", 0.0);
    r.record.column("active", "Hidden");
    return r;
}

// A null `active` or `notes` leaves its column out of the record, which differs from writing empty
// text: "Deposit" gets no active column, while product -4 gets an empty name.
DefaultRow ledgerProduct(int key, const char* name, const char* active, const char* notes = nullptr) {
    DefaultRow r = row("tblLedgerProducts");
    r.record.integerColumn("productID", key);
    r.record.column("productName", name);
    if (notes) r.record.column("productNotes", notes);
    if (active) r.record.column("active", active);
    return r;
}

DefaultRow categoryNone() {
    DefaultRow r = row("tblCategories");
    r.record.integerColumn("categoryID", 0);
    r.record.column("categoryName", "None");
    return r;
}

DefaultRow supplier(int key, const char* name, const char* active) {
    DefaultRow r = row("tblSuppliers");
    r.record.integerColumn("supplierID", key);
    r.record.column("supplierName", name);
    r.record.column("active", active);
    return r;
}

DefaultRow inactiveKey(const char* table, const char* keyColumn, int key) {
    DefaultRow r = row(table);
    r.record.integerColumn(keyColumn, key);
    r.record.column("active", "No");
    return r;
}

}  // namespace

// 18 of the rows are built here one by one; the others come from payrollRows as a block.
QVector<DefaultRow> defaultRows(const FormText& text, const QDateTime& creationMoment, const QDate& startDate) {
    QVector<DefaultRow> rows;
    rows << categoryPayroll() << masterEmployee();
    rows << payrollRows();
    rows << creationInfo(creationMoment) << company(text) << openingTransaction(text, startDate);
    rows << placeholderCustomer();
    rows << ledgerProduct(-1, "Select...", "Hidden") << ledgerProduct(-2, "Initial Balance", "Hidden")
         << ledgerProduct(-3, "Deposit", nullptr)
         << ledgerProduct(-4, "", "Hidden", "This is a generic field for when nothing is selected in the Ledger.");
    rows << categoryNone();
    rows << supplier(-1, "Select...", "Hidden") << supplier(0, "In House", "Yes");
    // Each numbering table gets a row holding only its seed and active "No". Purchase orders get a
    // second row, -1000, which lies below any seed and so leaves MAX unchanged.
    rows << inactiveKey("tblInvoices", "invoiceNumber", seedOf(text, "txtInvoice"))
         << inactiveKey("tblProjects", "projectID", seedOf(text, "txtProjectNumber"))
         << inactiveKey("tblEstimates", "estimateNumber", seedOf(text, "txtEstimate"))
         << inactiveKey("tblPurchaseOrders", "poNumber", seedOf(text, "txtPO"))
         << inactiveKey("tblPurchaseOrders", "poNumber", -1000);
    return rows;
}

}  // namespace app

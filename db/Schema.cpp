/*
 * Keeps the database layout as data and turns it into SQL. schemaTables() holds the one list of
 * tables; createStatement() joins a table's columns with the words typeWord() gives, and
 * schemaStatements() does that for the whole list. A change to the list therefore reaches the
 * create statements and columnNames() together, but not a file whose tables are already there,
 * since the statements only create. Links between tables, such as invoiceNumber in
 * tblInvoiceItems, are plain columns: no foreign key is declared.
 */
#include "db/Schema.h"

namespace db {

// Apart from the key, SQLite does not hold a column to its declared type. The word sets an
// affinity, which converts a value on the way in where it can and otherwise stores it as it came.
// Statement::value() goes by the storage class that results, so a changed word can change the
// QVariant type callers get back.
QString typeWord(ColumnType type) {
    switch (type) {
    // These words make the column another name for the rowid, so the key is the same number
    // RecordSet updates and deletes by. A null key on insert normally gets the largest rowid plus
    // one. Without AUTOINCREMENT a number can come back: with 7 the highest key, deleting that row
    // lets the next insert take 7 again.
    case ColumnType::Key: return QStringLiteral("integer PRIMARY KEY");
    // Text that reads as a whole number is converted: "12" is stored as 12 and read back as a
    // qlonglong. Text such as "A12" is kept as text, so the word is no check on what goes in.
    case ColumnType::Integer: return QStringLiteral("integer");
    // Numbers become text here: 12 bound to checkNumber in tblLedgerTransaction, a Varchar, reads
    // back as the text "12", while checkNumber in tblPayroll, an Integer, gives the number.
    // Sorting follows the text too, with "10" before "9".
    case ColumnType::Varchar: return QStringLiteral("varchar");
    // A whole number put in such a column comes back as a double: 5 is bound as an integer and
    // read as 5.0, through the SQLITE_FLOAT case of Statement::value().
    case ColumnType::Double: return QStringLiteral("double");
    // SQLite has no date type, and this word gives numeric affinity. Text with separators, like
    // "12-31", stays text, but "1231" would turn into the integer 1231. The form a date is stored
    // in comes from storedValue() on the way in, not from the column.
    case ColumnType::Date: return QStringLiteral("date");
    // Numeric affinity as well: Statement::bind() sends true as 1 and false as 0, and value()
    // hands back a qlonglong, not a bool. The text "true" would stay text and not equal 1.
    case ColumnType::Boolean: return QStringLiteral("boolean");
    }
    // Reached only by a value outside the enum, since each enumerator returns above. Leaving the
    // switch without a default lets a compiler warn when a new ColumnType has no word; an empty
    // word could otherwise slip through, as SQLite accepts a column without a type.
    return {};
}

// Keeps the order of the columns. Indexes in the list count from 0, while RecordSet::idxField()
// counts from 1: in tblFica, employeePercentage is at index 3 here and at position 4 of a "select
// *". The list is built anew on each call.
QStringList TableDefinition::columnNames() const {
    QStringList names;
    for (const ColumnDefinition& column : columns) names << column.name;
    return names;
}

// Names go in unquoted, so each has to be a plain identifier that SQLite does not reserve; a
// column called order would break the statement. Without "if not exists", running it on a file
// that has the table fails instead of passing unnoticed. Apart from the key, no column is declared
// not null, unique or with a default, so one left out of an insert holds NULL. For
// tblLedgerProducts the result is "create table tblLedgerProducts(productID integer PRIMARY KEY,
// productName varchar, productNotes varchar, active varchar)".
QString TableDefinition::createStatement() const {
    QStringList definitions;
    for (const ColumnDefinition& column : columns) definitions << column.name + ' ' + typeWord(column.type);
    // join() puts commas only between definitions, as SQLite rejects one before the closing
    // parenthesis. A table without columns would give "T()", a syntax error there as well.
    return QStringLiteral("create table ") + name + '(' + definitions.join(QStringLiteral(", ")) + ')';
}

// Readers by position depend on the column order, and tables that look alike differ in it. active
// is position 13 in tblDefaultFedIncome and tblCustomFedIncome but 14 in tblStateIncome, where
// taxBracket comes before it. Position 4 is employeePercentage in tblFica and tblSDI,
// employerCredit in tblFuta and employerPercentage in tblMedicare. A column added in the middle
// shifts the later ones; at the end it leaves existing positions alone.
const QVector<TableDefinition>& schemaTables() {
    using enum ColumnType;
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. C++ guards the construction when several threads arrive at once, and afterwards
    // the const list is only read. Each table starts with its one Key column; a second Key would
    // make SQLite refuse the create statement. Column names within a table must differ by more
    // than case, because SQLite and RecordSet::columnIndex() both ignore it.
    static const QVector<TableDefinition> tables = {
        {"tblPayroll", {{"payrollRecordID", Key}, {"checkNumber", Integer}, {"employeeID", Integer},
            {"recordDate", Date}, {"periodEnding", Date}, {"fedIncome", Double}, {"employerFica", Double},
            {"employeeFica", Double}, {"employerMedicare", Double}, {"employeeMedicare", Double},
            {"employerFuta", Double}, {"employeeFuta", Double}, {"stateIncome", Double},
            {"employerSuta", Double}, {"employeeSuta", Double}, {"employerSDI", Double},
            {"employeeSDI", Double}, {"employerCity", Double}, {"employeeCity", Double},
            {"employerSchool", Double}, {"employeeSchool", Double}, {"employerCounty", Double},
            {"employeeCounty", Double}, {"employerBenefits", Double}, {"employeeBenefits", Double},
            {"aeicPayment", Double}, {"recordNotes", Varchar}, {"grossRegularPay", Double},
            {"grossOvertimePay", Double}, {"grossTips", Double}, {"grossBonuses", Double},
            {"grossAdvances", Double}, {"vacationPay", Double}, {"sickPay", Double},
            {"salesAmount", Double}, {"grossEmployeePay", Double}, {"netEmployeePay", Double},
            {"totalEmployeeTax", Double}, {"totalEmployerTax", Double},
            {"totalEmployeeWithholdings", Double}, {"totalEmployerWithholdings", Double},
            {"regularHours", Double}, {"overtimeHours", Double}, {"categoryID", Integer},
            {"active", Varchar}}},
        {"tblDefaultFedIncome", {{"defaultFedIncomeID", Key}, {"categoryID", Integer}, {"taxYear", Integer},
            {"employeeID", Integer}, {"withholdingAllowance", Integer}, {"wageOver", Double},
            {"wageNotOver", Double}, {"baseAmount", Double}, {"addPercent", Double},
            {"totalAmount", Double}, {"fileStatus", Varchar}, {"paySchedule", Varchar}, {"active", Varchar}}},
        {"tblCustomFedIncome", {{"customFedIncomeID", Key}, {"categoryID", Integer}, {"taxYear", Integer},
            {"employeeID", Integer}, {"withholdingAllowance", Integer}, {"wageOver", Double},
            {"wageNotOver", Double}, {"baseAmount", Double}, {"addPercent", Double},
            {"totalAmount", Double}, {"fileStatus", Varchar}, {"paySchedule", Varchar}, {"active", Varchar}}},
        {"tblFedAllowance", {{"fedAllowanceID", Key}, {"categoryID", Integer}, {"paySchedule", Varchar},
            {"taxYear", Integer}, {"allowanceAmount", Double}}},
        {"tblStateIncome", {{"stateIncomeID", Key}, {"categoryID", Integer}, {"taxYear", Integer},
            {"employeeID", Integer}, {"withholdingAllowance", Integer}, {"wageOver", Double},
            {"wageNotOver", Double}, {"baseAmount", Double}, {"addPercent", Double},
            {"totalAmount", Double}, {"fileStatus", Varchar}, {"paySchedule", Varchar},
            {"taxBracket", Integer}, {"active", Varchar}}},
        {"tblStateAllowance", {{"stateAllowanceID", Key}, {"categoryID", Integer}, {"paySchedule", Varchar},
            {"taxYear", Integer}, {"allowanceAmount", Double}}},
        {"tblEmployees", {{"employeeID", Key}, {"employeeName", Varchar}, {"taxYear", Integer},
            {"marriedStatus", Varchar}, {"aeicStatus", Varchar}, {"paySchedule", Varchar},
            {"withholdingAllowance", Integer}, {"basePay", Double}, {"overtimePay", Double},
            {"commissionRate", Double}, {"employeeSSN", Varchar}, {"employeeDateOfHire", Date},
            {"employeeDateOfFire", Date}, {"employeeAddressLine1", Varchar},
            {"employeeAddressLine2", Varchar}, {"employeeAddressCity", Varchar},
            {"employeeAddressStateProvince", Varchar}, {"employeeAddressPostalCode", Varchar},
            {"employeeAddressCountry", Varchar}, {"employeePhone", Varchar}, {"employeeEmail", Varchar},
            {"employeeEmergencyContact", Varchar}, {"employeeEmergencyContactPhone", Varchar},
            {"categoryID", Integer}, {"active", Varchar}}},
        {"tblFica", {{"ficaID", Key}, {"taxYear", Integer}, {"employerPercentage", Double},
            {"employeePercentage", Double}, {"wageBase", Double}, {"categoryID", Integer},
            {"employeeID", Integer}, {"active", Varchar}}},
        {"tblFuta", {{"futaID", Key}, {"taxYear", Integer}, {"employerPercentage", Double},
            {"employerCredit", Double}, {"employeePercentage", Double}, {"wageBase", Double},
            {"categoryID", Integer}, {"employeeID", Integer}, {"active", Varchar}}},
        {"tblSuta", {{"sutaID", Key}, {"taxYear", Integer}, {"employerPercentage", Double},
            {"employerCredit", Double}, {"employeePercentage", Double}, {"wageBase", Double},
            {"categoryID", Integer}, {"employeeID", Integer}, {"active", Varchar}}},
        {"tblMedicare", {{"medicareID", Key}, {"taxYear", Integer}, {"totalPercentage", Double},
            {"employerPercentage", Double}, {"employeePercentage", Double}, {"categoryID", Integer},
            {"employeeID", Integer}, {"active", Varchar}}},
        {"tblCityTax", {{"cityTaxID", Key}, {"taxYear", Integer}, {"employerPercentage", Double},
            {"employerCredit", Double}, {"employeePercentage", Double}, {"wageBase", Double},
            {"categoryID", Integer}, {"employeeID", Integer}, {"active", Varchar}}},
        {"tblSchoolTax", {{"schoolTaxID", Key}, {"taxYear", Integer}, {"employerPercentage", Double},
            {"employerCredit", Double}, {"employeePercentage", Double}, {"wageBase", Double},
            {"categoryID", Integer}, {"employeeID", Integer}, {"active", Varchar}}},
        {"tblCountyTax", {{"countyTaxID", Key}, {"taxYear", Integer}, {"employerPercentage", Double},
            {"employerCredit", Double}, {"employeePercentage", Double}, {"wageBase", Double},
            {"categoryID", Integer}, {"employeeID", Integer}, {"active", Varchar}}},
        {"tblSDI", {{"sdiID", Key}, {"taxYear", Integer}, {"employerPercentage", Double},
            {"employeePercentage", Double}, {"wageBase", Double}, {"categoryID", Integer},
            {"employeeID", Integer}, {"active", Varchar}}},
        {"tblMiscTax1", {{"miscTax1ID", Key}, {"taxYear", Integer}, {"employerPercentage", Double},
            {"employerCredit", Double}, {"employeePercentage", Double}, {"wageBase", Double},
            {"categoryID", Integer}, {"employeeID", Integer}, {"active", Varchar}}},
        {"tblMiscTax2", {{"miscTax2ID", Key}, {"taxYear", Integer}, {"employerPercentage", Double},
            {"employerCredit", Double}, {"employeePercentage", Double}, {"wageBase", Double},
            {"categoryID", Integer}, {"employeeID", Integer}, {"active", Varchar}}},
        {"tblMiscTax3", {{"miscTax3ID", Key}, {"taxYear", Integer}, {"employerPercentage", Double},
            {"employerCredit", Double}, {"employeePercentage", Double}, {"wageBase", Double},
            {"categoryID", Integer}, {"employeeID", Integer}, {"active", Varchar}}},
        {"tblMiscTax4", {{"miscTax4ID", Key}, {"taxYear", Integer}, {"employerPercentage", Double},
            {"employerCredit", Double}, {"employeePercentage", Double}, {"wageBase", Double},
            {"categoryID", Integer}, {"employeeID", Integer}, {"active", Varchar}}},
        {"tblMiscTax5", {{"miscTax5ID", Key}, {"categoryID", Integer}, {"taxYear", Integer},
            {"employeeID", Integer}, {"wageOver", Double}, {"wageNotOver", Double}, {"baseAmount", Double},
            {"addPercent", Double}, {"totalAmount", Double}, {"fileStatus", Varchar},
            {"paySchedule", Varchar}, {"active", Varchar}}},
        {"tblMiscTax6", {{"miscTax6ID", Key}, {"categoryID", Integer}, {"taxYear", Integer},
            {"employeeID", Integer}, {"wageOver", Double}, {"wageNotOver", Double}, {"baseAmount", Double},
            {"addPercent", Double}, {"totalAmount", Double}, {"fileStatus", Varchar},
            {"paySchedule", Varchar}, {"active", Varchar}}},
        {"tblBenefits", {{"benefitsID", Key}, {"taxYear", Integer}, {"employerVisionPayment", Double},
            {"employeeVisionPayment", Double}, {"employerDentalPayment", Double},
            {"employeeDentalPayment", Double}, {"employerHealthPayment", Double},
            {"employeeHealthPayment", Double}, {"totalEmployerPayment", Double},
            {"totalEmployeePayment", Double}, {"categoryID", Integer}, {"employeeID", Integer},
            {"active", Varchar}}},
        {"tblLedgerTransaction", {{"transactionID", Key}, {"Additional", Varchar}, {"Amount", Double},
            {"productID", Integer}, {"checkNumber", Varchar}, {"Date", Date},
            {"transactionTimeStamp", Double}, {"Description", Varchar}, {"Type", Varchar},
            {"fromInvoice", Integer}, {"categoryID", Integer}, {"employeeID", Integer}}},
        {"tblLedgerProducts", {{"productID", Key}, {"productName", Varchar}, {"productNotes", Varchar},
            {"active", Varchar}}},
        {"tblCurrency", {{"currencyID", Key}, {"currencyName", Varchar}, {"currencySymbol", Varchar},
            {"comparedToUSDollar", Double}}},
        {"tblCreationInfo", {{"versionNumber", Key}, {"buildID", Varchar}, {"versionInfo", Varchar},
            {"creationDate", Date}}},
        {"tblCustomers", {{"customerID", Key}, {"companyName", Varchar}, {"contactName", Varchar},
            {"contactTitle", Varchar}, {"customerPhone", Varchar}, {"customerFax", Varchar},
            {"customerEmail", Varchar}, {"billAddressLine1", Varchar}, {"billAddressLine2", Varchar},
            {"billAddressLine3", Varchar}, {"billAddressLine4", Varchar}, {"billAddressCity", Varchar},
            {"billAddressStateProvince", Varchar}, {"billAddressPostalCode", Varchar},
            {"billAddressCountry", Varchar}, {"billAddressPrimary", Boolean}, {"shipAddressLine1", Varchar},
            {"shipAddressLine2", Varchar}, {"shipAddressLine3", Varchar}, {"shipAddressLine4", Varchar},
            {"shipAddressCity", Varchar}, {"shipAddressStateProvince", Varchar},
            {"shipAddressPostalCode", Varchar}, {"shipAddressCountry", Varchar},
            {"shipAddressPrimary", Boolean}, {"customerTerms", Varchar}, {"active", Varchar},
            {"primaryTax", Double}, {"postTotalTax", Double}, {"thirdTax", Double}, {"fourthTax", Double},
            {"vatNumber", Varchar}, {"vatRate", Double}, {"customerNotes", Varchar},
            {"currencyID", Varchar}, {"addressBookID", Varchar}, {"employeeID", Integer}}},
        {"tblInvoices", {{"invoiceNumber", Key}, {"poNumber", Varchar}, {"invoiceDate", Date},
            {"customerID", Integer}, {"terms", Varchar}, {"status", Varchar}, {"fromEstimate", Integer},
            {"employeeID", Integer}, {"active", Varchar}, {"fromProject", Integer}}},
        {"tblInvoiceItems", {{"lineID", Key}, {"invoiceNumber", Integer}, {"itemID", Varchar},
            {"serviceID", Varchar}, {"description", Varchar}, {"price", Double}, {"quantity", Double},
            {"discount", Double}, {"comments", Varchar}, {"primaryTax", Double}, {"postTotalTax", Double},
            {"fromProject", Integer}, {"status", Varchar}}},
        {"tblPayments", {{"paymentID", Key}, {"invoiceNumber", Integer}, {"paymentDate", Date},
            {"paymentAmount", Double}, {"paymentType", Varchar}, {"paymentCheck", Varchar},
            {"paymentCredit", Varchar}, {"paymentCreditExp", Varchar}}},
        {"tblEstimates", {{"estimateNumber", Key}, {"estimateDate", Date}, {"customerID", Integer},
            {"terms", Varchar}, {"status", Varchar}, {"toInvoice", Integer}, {"employeeID", Integer},
            {"active", Varchar}}},
        {"tblEstimateItems", {{"lineID", Key}, {"estimateNumber", Integer}, {"itemID", Varchar},
            {"serviceID", Varchar}, {"description", Varchar}, {"price", Double}, {"quantity", Double},
            {"discount", Double}, {"comments", Varchar}, {"primaryTax", Double}, {"postTotalTax", Double}}},
        {"tblProjects", {{"projectID", Key}, {"customerID", Integer}, {"projectDate", Date},
            {"toInvoice", Integer}, {"employeeID", Integer}, {"active", Varchar}, {"status", Varchar}}},
        {"tblProjectJobs", {{"jobID", Key}, {"projectID", Integer}, {"serviceID", Varchar},
            {"description", Varchar}, {"comments", Varchar}, {"billingRate", Double}}},
        {"tblProjectPeriods", {{"periodID", Key}, {"jobID", Integer}, {"startDate", Date},
            {"startTime", Double}, {"endDate", Date}, {"endTime", Double}, {"periodNotes", Varchar}}},
        {"tblCompanyData", {{"companyID", Key}, {"companyName", Varchar}, {"firstName", Varchar},
            {"lastName", Varchar}, {"title", Varchar}, {"vatNumber", Varchar}, {"phone", Varchar},
            {"fax", Varchar}, {"email", Varchar}, {"addressLine1", Varchar}, {"addressLine2", Varchar},
            {"addressLine3", Varchar}, {"addressLine4", Varchar}, {"addressCity", Varchar},
            {"addressStateProvince", Varchar}, {"addressPostalCode", Varchar}, {"addressCountry", Varchar},
            {"contactName", Varchar}, {"billingRate", Double}, {"url", Varchar}, {"lateTerms", Varchar},
            {"invoiceLayout", Integer}, {"estimateLayout", Integer}, {"poLayout", Integer},
            {"tabPreference", Integer}, {"employerID", Varchar}}},
        {"tblSuppliers", {{"supplierID", Key}, {"supplierName", Varchar}, {"contactName", Varchar},
            {"contactTitle", Varchar}, {"supplierPhone", Varchar}, {"supplierFax", Varchar},
            {"supplierEmail", Varchar}, {"addressLine1", Varchar}, {"addressLine2", Varchar},
            {"addressLine3", Varchar}, {"addressLine4", Varchar}, {"addressCity", Varchar},
            {"addressStateProvince", Varchar}, {"addressPostalCode", Varchar}, {"addressCountry", Varchar},
            {"vatNumber", Varchar}, {"vatRate", Double}, {"supplierNotes", Varchar},
            {"currencyID", Varchar}, {"active", Varchar}, {"primaryTax", Double}, {"postTotalTax", Double},
            {"thirdTax", Double}, {"fourthTax", Double}, {"addressBookID", Varchar}, {"employeeID", Integer}}},
        {"tblInventoryItems", {{"lineID", Key}, {"itemID", Varchar}, {"supplierID", Integer},
            {"itemName", Varchar}, {"itemDescription", Varchar}, {"unit", Varchar}, {"unitCost", Double},
            {"unitPrice", Double}, {"active", Varchar}, {"categoryID", Integer}}},
        {"tblPurchaseOrders", {{"poNumber", Key}, {"poDate", Date}, {"supplierID", Integer},
            {"status", Varchar}, {"employeeID", Integer}, {"active", Varchar}}},
        {"tblPurchaseOrderItems", {{"lineID", Key}, {"poNumber", Integer}, {"itemID", Varchar},
            {"itemName", Varchar}, {"itemDescription", Varchar}, {"price", Double}, {"quantity", Double},
            {"discount", Double}, {"primaryTax", Double}, {"postTotalTax", Double}, {"status", Varchar}}},
        {"tblServices", {{"lineID", Key}, {"serviceID", Varchar}, {"serviceName", Varchar},
            {"serviceDescription", Varchar}, {"unit", Varchar}, {"unitPrice", Double}, {"unitCost", Double},
            {"active", Varchar}, {"categoryID", Integer}}},
        {"tblCategories", {{"categoryID", Key}, {"categoryName", Varchar}, {"categoryDescription", Varchar},
            {"categoryCost", Double}, {"categoryPrice", Double}, {"categoryNotes", Varchar},
            {"active", Varchar}}},
    };
    return tables;
}

// Pairs each statement with its table name, so a caller can tell which table a statement belongs
// to without parsing the SQL. The texts are built on every call. No statement refers to another
// table, so SQLite itself does not depend on the order.
QVector<SchemaStatement> schemaStatements() {
    QVector<SchemaStatement> statements;
    // Separate entries, because Statement refuses a text with more than one statement.
    for (const TableDefinition& table : schemaTables()) statements.append({table.name, table.createStatement()});
    return statements;
}

}  // namespace db

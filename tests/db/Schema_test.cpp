/*
 * Checks the created database against a literal list of tables, and the rewriting of SELECT
 * statements that lets a result row be edited. One test walks kExpectedTables in step with
 * sqlite_master and compares the columns with a text that declaredColumns rebuilds from what
 * SQLite reports. Another looks at the create statements as text, without a database, and a third
 * makes sure that names match in any case and in square brackets. The parameterised suite passes
 * its RowidCase entries through db::selectWithRowid, where an empty result stands for a statement
 * whose rows can't be edited.
 */
#include "DatabaseFixture.h"
#include "db/SelectWithRowid.h"

namespace {

struct ExpectedTable {
    // Compared case-sensitively with the stored name, although SQLite itself would find the table
    // in any case.
    const char* name;
    // The test compares this as one string with what declaredColumns builds. So types are in lower
    // case, PRIMARY KEY is in capitals, and entries are parted by a comma and one space.
    const char* columns;  // "name type, ..." in binding order
};

// The position in this array is the order of creation, which the table test follows, so a new
// table belongs where the schema creates it, and the literal counts of 42 below must change with
// it. The list is written out in full rather than taken from db::schemaTables(), so a change in
// the schema shows up as a difference. Within an entry the adjacent literals form one string: a
// piece ends in a comma and the next starts with the space, and a lost space makes the comparison
// fail.
const ExpectedTable kExpectedTables[] = {
    {"tblPayroll",
     "payrollRecordID integer PRIMARY KEY, checkNumber integer, employeeID integer,"
     " recordDate date, periodEnding date, fedIncome double, employerFica double,"
     " employeeFica double, employerMedicare double, employeeMedicare double, employerFuta double,"
     " employeeFuta double, stateIncome double, employerSuta double, employeeSuta double,"
     " employerSDI double, employeeSDI double, employerCity double, employeeCity double,"
     " employerSchool double, employeeSchool double, employerCounty double, employeeCounty double,"
     " employerBenefits double, employeeBenefits double, aeicPayment double, recordNotes varchar,"
     " grossRegularPay double, grossOvertimePay double, grossTips double, grossBonuses double,"
     " grossAdvances double, vacationPay double, sickPay double, salesAmount double,"
     " grossEmployeePay double, netEmployeePay double, totalEmployeeTax double,"
     " totalEmployerTax double, totalEmployeeWithholdings double, totalEmployerWithholdings double,"
     " regularHours double, overtimeHours double, categoryID integer, active varchar"},
    {"tblDefaultFedIncome",
     "defaultFedIncomeID integer PRIMARY KEY, categoryID integer, taxYear integer,"
     " employeeID integer, withholdingAllowance integer, wageOver double, wageNotOver double,"
     " baseAmount double, addPercent double, totalAmount double, fileStatus varchar,"
     " paySchedule varchar, active varchar"},
    {"tblCustomFedIncome",
     "customFedIncomeID integer PRIMARY KEY, categoryID integer, taxYear integer,"
     " employeeID integer, withholdingAllowance integer, wageOver double, wageNotOver double,"
     " baseAmount double, addPercent double, totalAmount double, fileStatus varchar,"
     " paySchedule varchar, active varchar"},
    {"tblFedAllowance",
     "fedAllowanceID integer PRIMARY KEY, categoryID integer, paySchedule varchar, taxYear integer,"
     " allowanceAmount double"},
    {"tblStateIncome",
     "stateIncomeID integer PRIMARY KEY, categoryID integer, taxYear integer, employeeID integer,"
     " withholdingAllowance integer, wageOver double, wageNotOver double, baseAmount double,"
     " addPercent double, totalAmount double, fileStatus varchar, paySchedule varchar,"
     " taxBracket integer, active varchar"},
    {"tblStateAllowance",
     "stateAllowanceID integer PRIMARY KEY, categoryID integer, paySchedule varchar,"
     " taxYear integer, allowanceAmount double"},
    {"tblEmployees",
     "employeeID integer PRIMARY KEY, employeeName varchar, taxYear integer, marriedStatus varchar,"
     " aeicStatus varchar, paySchedule varchar, withholdingAllowance integer, basePay double,"
     " overtimePay double, commissionRate double, employeeSSN varchar, employeeDateOfHire date,"
     " employeeDateOfFire date, employeeAddressLine1 varchar, employeeAddressLine2 varchar,"
     " employeeAddressCity varchar, employeeAddressStateProvince varchar,"
     " employeeAddressPostalCode varchar, employeeAddressCountry varchar, employeePhone varchar,"
     " employeeEmail varchar, employeeEmergencyContact varchar,"
     " employeeEmergencyContactPhone varchar, categoryID integer, active varchar"},
    {"tblFica",
     "ficaID integer PRIMARY KEY, taxYear integer, employerPercentage double,"
     " employeePercentage double, wageBase double, categoryID integer, employeeID integer,"
     " active varchar"},
    {"tblFuta",
     "futaID integer PRIMARY KEY, taxYear integer, employerPercentage double,"
     " employerCredit double, employeePercentage double, wageBase double, categoryID integer,"
     " employeeID integer, active varchar"},
    {"tblSuta",
     "sutaID integer PRIMARY KEY, taxYear integer, employerPercentage double,"
     " employerCredit double, employeePercentage double, wageBase double, categoryID integer,"
     " employeeID integer, active varchar"},
    {"tblMedicare",
     "medicareID integer PRIMARY KEY, taxYear integer, totalPercentage double,"
     " employerPercentage double, employeePercentage double, categoryID integer,"
     " employeeID integer, active varchar"},
    {"tblCityTax",
     "cityTaxID integer PRIMARY KEY, taxYear integer, employerPercentage double,"
     " employerCredit double, employeePercentage double, wageBase double, categoryID integer,"
     " employeeID integer, active varchar"},
    {"tblSchoolTax",
     "schoolTaxID integer PRIMARY KEY, taxYear integer, employerPercentage double,"
     " employerCredit double, employeePercentage double, wageBase double, categoryID integer,"
     " employeeID integer, active varchar"},
    {"tblCountyTax",
     "countyTaxID integer PRIMARY KEY, taxYear integer, employerPercentage double,"
     " employerCredit double, employeePercentage double, wageBase double, categoryID integer,"
     " employeeID integer, active varchar"},
    {"tblSDI",
     "sdiID integer PRIMARY KEY, taxYear integer, employerPercentage double,"
     " employeePercentage double, wageBase double, categoryID integer, employeeID integer,"
     " active varchar"},
    {"tblMiscTax1",
     "miscTax1ID integer PRIMARY KEY, taxYear integer, employerPercentage double,"
     " employerCredit double, employeePercentage double, wageBase double, categoryID integer,"
     " employeeID integer, active varchar"},
    {"tblMiscTax2",
     "miscTax2ID integer PRIMARY KEY, taxYear integer, employerPercentage double,"
     " employerCredit double, employeePercentage double, wageBase double, categoryID integer,"
     " employeeID integer, active varchar"},
    {"tblMiscTax3",
     "miscTax3ID integer PRIMARY KEY, taxYear integer, employerPercentage double,"
     " employerCredit double, employeePercentage double, wageBase double, categoryID integer,"
     " employeeID integer, active varchar"},
    {"tblMiscTax4",
     "miscTax4ID integer PRIMARY KEY, taxYear integer, employerPercentage double,"
     " employerCredit double, employeePercentage double, wageBase double, categoryID integer,"
     " employeeID integer, active varchar"},
    {"tblMiscTax5",
     "miscTax5ID integer PRIMARY KEY, categoryID integer, taxYear integer, employeeID integer,"
     " wageOver double, wageNotOver double, baseAmount double, addPercent double,"
     " totalAmount double, fileStatus varchar, paySchedule varchar, active varchar"},
    {"tblMiscTax6",
     "miscTax6ID integer PRIMARY KEY, categoryID integer, taxYear integer, employeeID integer,"
     " wageOver double, wageNotOver double, baseAmount double, addPercent double,"
     " totalAmount double, fileStatus varchar, paySchedule varchar, active varchar"},
    {"tblBenefits",
     "benefitsID integer PRIMARY KEY, taxYear integer, employerVisionPayment double,"
     " employeeVisionPayment double, employerDentalPayment double, employeeDentalPayment double,"
     " employerHealthPayment double, employeeHealthPayment double, totalEmployerPayment double,"
     " totalEmployeePayment double, categoryID integer, employeeID integer, active varchar"},
    {"tblLedgerTransaction",
     "transactionID integer PRIMARY KEY, Additional varchar, Amount double, productID integer,"
     " checkNumber varchar, Date date, transactionTimeStamp double, Description varchar,"
     " Type varchar, fromInvoice integer, categoryID integer, employeeID integer"},
    {"tblLedgerProducts",
     "productID integer PRIMARY KEY, productName varchar, productNotes varchar, active varchar"},
    {"tblCurrency",
     "currencyID integer PRIMARY KEY, currencyName varchar, currencySymbol varchar,"
     " comparedToUSDollar double"},
    {"tblCreationInfo",
     "versionNumber integer PRIMARY KEY, buildID varchar, versionInfo varchar, creationDate date"},
    {"tblCustomers",
     "customerID integer PRIMARY KEY, companyName varchar, contactName varchar,"
     " contactTitle varchar, customerPhone varchar, customerFax varchar, customerEmail varchar,"
     " billAddressLine1 varchar, billAddressLine2 varchar, billAddressLine3 varchar,"
     " billAddressLine4 varchar, billAddressCity varchar, billAddressStateProvince varchar,"
     " billAddressPostalCode varchar, billAddressCountry varchar, billAddressPrimary boolean,"
     " shipAddressLine1 varchar, shipAddressLine2 varchar, shipAddressLine3 varchar,"
     " shipAddressLine4 varchar, shipAddressCity varchar, shipAddressStateProvince varchar,"
     " shipAddressPostalCode varchar, shipAddressCountry varchar, shipAddressPrimary boolean,"
     " customerTerms varchar, active varchar, primaryTax double, postTotalTax double,"
     " thirdTax double, fourthTax double, vatNumber varchar, vatRate double, customerNotes varchar,"
     " currencyID varchar, addressBookID varchar, employeeID integer"},
    {"tblInvoices",
     "invoiceNumber integer PRIMARY KEY, poNumber varchar, invoiceDate date, customerID integer,"
     " terms varchar, status varchar, fromEstimate integer, employeeID integer, active varchar,"
     " fromProject integer"},
    {"tblInvoiceItems",
     "lineID integer PRIMARY KEY, invoiceNumber integer, itemID varchar, serviceID varchar,"
     " description varchar, price double, quantity double, discount double, comments varchar,"
     " primaryTax double, postTotalTax double, fromProject integer, status varchar"},
    {"tblPayments",
     "paymentID integer PRIMARY KEY, invoiceNumber integer, paymentDate date, paymentAmount double,"
     " paymentType varchar, paymentCheck varchar, paymentCredit varchar, paymentCreditExp varchar"},
    {"tblEstimates",
     "estimateNumber integer PRIMARY KEY, estimateDate date, customerID integer, terms varchar,"
     " status varchar, toInvoice integer, employeeID integer, active varchar"},
    {"tblEstimateItems",
     "lineID integer PRIMARY KEY, estimateNumber integer, itemID varchar, serviceID varchar,"
     " description varchar, price double, quantity double, discount double, comments varchar,"
     " primaryTax double, postTotalTax double"},
    {"tblProjects",
     "projectID integer PRIMARY KEY, customerID integer, projectDate date, toInvoice integer,"
     " employeeID integer, active varchar, status varchar"},
    {"tblProjectJobs",
     "jobID integer PRIMARY KEY, projectID integer, serviceID varchar, description varchar,"
     " comments varchar, billingRate double"},
    {"tblProjectPeriods",
     "periodID integer PRIMARY KEY, jobID integer, startDate date, startTime double, endDate date,"
     " endTime double, periodNotes varchar"},
    {"tblCompanyData",
     "companyID integer PRIMARY KEY, companyName varchar, firstName varchar, lastName varchar,"
     " title varchar, vatNumber varchar, phone varchar, fax varchar, email varchar,"
     " addressLine1 varchar, addressLine2 varchar, addressLine3 varchar, addressLine4 varchar,"
     " addressCity varchar, addressStateProvince varchar, addressPostalCode varchar,"
     " addressCountry varchar, contactName varchar, billingRate double, url varchar,"
     " lateTerms varchar, invoiceLayout integer, estimateLayout integer, poLayout integer,"
     " tabPreference integer, employerID varchar"},
    {"tblSuppliers",
     "supplierID integer PRIMARY KEY, supplierName varchar, contactName varchar,"
     " contactTitle varchar, supplierPhone varchar, supplierFax varchar, supplierEmail varchar,"
     " addressLine1 varchar, addressLine2 varchar, addressLine3 varchar, addressLine4 varchar,"
     " addressCity varchar, addressStateProvince varchar, addressPostalCode varchar,"
     " addressCountry varchar, vatNumber varchar, vatRate double, supplierNotes varchar,"
     " currencyID varchar, active varchar, primaryTax double, postTotalTax double, thirdTax double,"
     " fourthTax double, addressBookID varchar, employeeID integer"},
    {"tblInventoryItems",
     "lineID integer PRIMARY KEY, itemID varchar, supplierID integer, itemName varchar,"
     " itemDescription varchar, unit varchar, unitCost double, unitPrice double, active varchar,"
     " categoryID integer"},
    {"tblPurchaseOrders",
     "poNumber integer PRIMARY KEY, poDate date, supplierID integer, status varchar,"
     " employeeID integer, active varchar"},
    {"tblPurchaseOrderItems",
     "lineID integer PRIMARY KEY, poNumber integer, itemID varchar, itemName varchar,"
     " itemDescription varchar, price double, quantity double, discount double, primaryTax double,"
     " postTotalTax double, status varchar"},
    {"tblServices",
     "lineID integer PRIMARY KEY, serviceID varchar, serviceName varchar,"
     " serviceDescription varchar, unit varchar, unitPrice double, unitCost double, active varchar,"
     " categoryID integer"},
    {"tblCategories",
     "categoryID integer PRIMARY KEY, categoryName varchar, categoryDescription varchar,"
     " categoryCost double, categoryPrice double, categoryNotes varchar, active varchar"},
};

// The columns as the database reports them, in the form they were declared.
QString declaredColumns(db::Connection& connection, const QString& table) {
    db::RecordSet info = connection.select("select name, type, pk from pragma_table_info(?) order by cid", {table});
    QStringList columns;
    for (; !info.eof(); info.moveNext()) {
        // The database reports the key's type in capitals.
        QString column = info.field("name").stringValue() + ' ' + info.field("type").stringValue().toLower();
        // pk is 0 for a column outside the primary key and otherwise its position within the key,
        // counted from 1. The expected tables have single-column keys, so 1 marks the key. The
        // reported type doesn't include the key clause, so the words are put back here, as in
        // "productID integer PRIMARY KEY".
        if (info.field("pk").integerValue() == 1) column += " PRIMARY KEY";
        columns << column;
    }
    return columns.join(", ");
}

}  // namespace

TEST_F(SchemaDatabase, HoldsTheFortyTwoTablesInCreationOrderWithTheirColumns) {
    auto connection = open();
    // sqlite_master holds one row per schema object, added as it is created, so on a newly built
    // database its rowid order is the order of the create statements. Changing that order in the
    // schema makes the names below differ.
    db::RecordSet tables = connection->select("select name from sqlite_master where type = 'table' order by rowid");
    int index = 0;
    for (; !tables.eof(); tables.moveNext(), ++index) {
        // An additional table would push index to 42, past the end of the array. The ASSERT form
        // leaves the test at once, whereas EXPECT would go on to the out-of-range read.
        ASSERT_LT(index, int(std::size(kExpectedTables)));
        const ExpectedTable& expected = kExpectedTables[index];
        EXPECT_EQ(tables.field("name").stringValue().toStdString(), expected.name);
        // The expected name, not the reported one, is looked up, so a table that is merely out of
        // place fails on its name but not on its columns.
        EXPECT_EQ(declaredColumns(*connection, expected.name).toStdString(), expected.columns);
    }
    // The loop can object only to tables it meets. If the last ones were missing it would end
    // early without a failure, so the number reached is checked too.
    EXPECT_EQ(index, 42);
    // Views, triggers and indexes would be counted here. An integer PRIMARY KEY is the table's
    // rowid itself, so SQLite makes no automatic index for it and the count is 0.
    EXPECT_EQ(connection->scalarInteger("select count(*) from sqlite_master where type <> 'table'"), 0);
}

TEST(SchemaStatements, HaveTheCreateForm) {
    const QVector<db::SchemaStatement> statements = db::schemaStatements();
    ASSERT_EQ(statements.size(), 42);
    // Counting from 0, entry 33 is the 34th table, the same place that tblProjectJobs holds in
    // kExpectedTables. The full statement is compared, so the spacing and the bracket directly
    // after the table name are fixed too.
    EXPECT_EQ(statements[33].table, "tblProjectJobs");
    EXPECT_EQ(statements[33].sql, "create table tblProjectJobs(jobID integer PRIMARY KEY, projectID integer, "
                                  "serviceID varchar, description varchar, comments varchar, billingRate double)");
    // Entry 26 is tblCustomers. Eleven columns, from customerID to billAddressLine4, come before
    // billAddressCity, so its index from 0 is 11; a missing name would give -1. As a field of a
    // select * the same column is at position 12, because idxField counts from 1.
    EXPECT_EQ(db::schemaTables()[26].columnNames().indexOf("billAddressCity"), 11);
}

TEST_F(SchemaDatabase, NamesIgnoreCaseAndBrackets) {
    auto connection = open();
    insert(*connection, "tblInvoices", {{"invoiceNumber", 1000}, {"active", "No"}});
    insert(*connection, "tblInvoices", {{"invoiceNumber", 1001}, {"active", "Yes"}});
    EXPECT_EQ(connection->scalarInteger("select MIN(invoiceNumber) from tblinvoices"), 1000);
    // Departs from the plain spelling in three ways at once: a space before the opening bracket of
    // max, another case in InvoiceNumber and Active, and square brackets around the table name. Of
    // the two rows just 1001 has active = 'Yes', so it is the maximum.
    EXPECT_EQ(connection->scalarInteger("SELECT max (InvoiceNumber) FROM [tblInvoices] WHERE Active = 'Yes'"), 1001);
    // The brackets must not stop the set from being editable: the update below has to succeed, so
    // the statement must still be recognised as a select from one table.
    db::RecordSet invoice = connection->select("select * from [tblInvoices] where invoiceNumber = ?", {1001});
    invoice.edit();
    invoice.setField("ACTIVE", "No");
    EXPECT_TRUE(invoice.update());
    EXPECT_EQ(connection->scalarInteger("select count(*) from tblInvoices where active = 'No'"), 2);
}

struct RowidCase {
    // Becomes the last part of the test's name through the lambda at the end of the suite, so it
    // must be unique there and consist of letters, digits or underscores.
    const char* name;
    const char* sql;
    const char* rewritten;  // empty when the rows cannot be edited
};

// Derives from TestWithParam and not from the database fixture, because the rewriting takes
// nothing but the text of a statement.
class SelectWithRowid : public ::testing::TestWithParam<RowidCase> {};

TEST_P(SelectWithRowid, AddsTheRowidOnlyToSelectsFromOneTable) {
    // The whole text is compared, so besides the added rowid the case of keywords, the brackets
    // and the spacing have to come through unchanged.
    EXPECT_EQ(db::selectWithRowid(GetParam().sql), GetParam().rewritten);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, SelectWithRowid,
    ::testing::Values(
        RowidCase{"ColumnList", "select status from tblInvoices where invoiceNumber = ?",
                  "select status, rowid from tblInvoices where invoiceNumber = ?"},
        RowidCase{"BracketedWithOrder", "SELECT * FROM [tblCustomers] WHERE active = 'Yes' ORDER BY companyName",
                  "SELECT *, rowid FROM [tblCustomers] WHERE active = 'Yes' ORDER BY companyName"},
        RowidCase{"Star", "select * from tblCompanyData", "select *, rowid from tblCompanyData"},
        RowidCase{"QuotedFrom", "select status as \"from\" from tblInvoices where description = 'x from y'",
                  "select status as \"from\", rowid from tblInvoices where description = 'x from y'"},
        RowidCase{"Join",
                  "select * from tblProjects, tblCustomers where tblProjects.customerID = tblCustomers.customerID",
                  ""},
        RowidCase{"Aggregate", "select MAX(customerID) from tblCustomers", ""},
        RowidCase{"Distinct", "select distinct status from tblInvoices", ""},
        RowidCase{"Alias", "select * from tblInvoices i where i.status = 'Open'", ""},
        RowidCase{"Subquery", "select * from tblInvoices where customerID = (select customerID from tblCustomers)", ""},
        RowidCase{"Pragma", "pragma table_info(tblInvoices)", ""}),
    [](const ::testing::TestParamInfo<RowidCase>& info) { return std::string(info.param.name); });

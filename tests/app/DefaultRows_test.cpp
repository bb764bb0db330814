// The rows of the first run, as built from the business form: their order, and every column
// each row sets (a column not listed stays NULL).
#include "TestEnvironment.h"
#include "app/DefaultRows.h"
#include <QLocale>
#include <gmock/gmock.h>

using testing::ElementsAreArray;

namespace {

// "column=value" with the stored type: i integer, d double, t text.
QString describe(const QString& column, const QVariant& value) {
    // The type letter keeps a number stored as text apart from a real number: 1 as an integer
    // gives "=i1", as text "=t'1'". Both integer widths share one letter, and types not named here
    // are shown through their text.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return column + "=i" + QString::number(value.toLongLong());
    case QMetaType::Double:
        // The shortest form prints the fewest digits that read back as the same double, so 63.46
        // stays "63.46" and 100000000000 becomes "1e+11".
        return column + "=d" + QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return column + "=t'" + value.toString() + "'";
    }
}

// The table, then the row's columns sorted by name.
QString describe(const app::DefaultRow& row) {
    QStringList columns;
    for (const auto& [column, value] : row.record.values()) columns << describe(column, value);
    // Sorting makes the description independent of the order in which the columns were set.
    // Ignoring case puts "Amount" before "categoryID" and that before "CheckNumber".
    columns.sort(Qt::CaseInsensitive);
    return row.table + ": " + columns.join(' ');
}

// The form as a person left it: every field holds its own name, except the numeric ones.
QString formText(const QString& field) {
    // These answers can be traced into the expected rows: 5000 gives the invoice seed 4999, 200
    // the estimate seed 199, 1 the project seed 0, and "3.25abc" an opening amount of 3.25. The
    // empty employer ID shows that a blank field is still set, as empty text.
    if (field == "txtRate") return "12.5";
    if (field == "startBalance") return "3.25abc";
    if (field == "txtInvoice") return "5000";
    if (field == "txtProjectNumber") return "1";
    if (field == "txtEstimate") return "200";
    if (field == "txtPO") return "1001";
    if (field == "txtEmployerID") return "";
    return "<" + field + ">";
}

// Members are initialised in the order they are declared, so both dates must stay above the rows
// that are built from them.
class DefaultRows : public ::testing::Test {
protected:
    const QDateTime creationMoment{QDate(2024, 3, 9), QTime(14, 5, 7)};
    const QDate startDate{2024, 3, 1};
    const QVector<app::DefaultRow> rows = app::defaultRows(formText, creationMoment, startDate);
};

TEST_F(DefaultRows, AreNinetyThreeInTheirFixedOrder) {
    // Stops the test here on a wrong size, because the loops below index up to row 76.
    ASSERT_EQ(rows.size(), 93);
    QStringList tables;
    for (const app::DefaultRow& row : rows) tables << row.table;

    QStringList expected{"tblCategories", "tblEmployees"};
    for (int i = 0; i < 5; ++i) expected << "tblFedAllowance";
    for (int i = 0; i < 70; ++i) expected << "tblDefaultFedIncome";
    expected << "tblCreationInfo" << "tblCompanyData" << "tblLedgerTransaction" << "tblCustomers"
             << "tblLedgerProducts" << "tblLedgerProducts" << "tblLedgerProducts" << "tblLedgerProducts"
             << "tblCategories" << "tblSuppliers" << "tblSuppliers" << "tblInvoices" << "tblProjects"
             << "tblEstimates" << "tblPurchaseOrders" << "tblPurchaseOrders";
    EXPECT_EQ(tables, expected);

    // The payroll keys run 1 to 5 and 1 to 70 in insert order.
    for (int i = 0; i < 75; ++i) {
        // The first five rows get 1 to 5. From i = 5 the count starts again: 5 - 4 = 1, and the
        // last one, i = 74, gives 70.
        const int key = i < 5 ? i + 1 : i - 4;
        // Reads the first column that was set, so a payroll row must set its key before its other
        // columns.
        EXPECT_EQ(rows[2 + i].record.values().front().second.toInt(), key) << i;
    }
}

TEST_F(DefaultRows, EveryOtherRowSetsExactlyItsColumns) {
    ASSERT_EQ(rows.size(), 93);
    QStringList shown;
    for (int i = 0; i < 2; ++i) shown << describe(rows[i]);
    // Rows 2 to 76 are the 75 payroll rows, left out here. The first two and the last sixteen make
    // the eighteen descriptions below.
    for (int i = 77; i < 93; ++i) shown << describe(rows[i]);

    const char* const expected[] = {
        "tblCategories: active=t'Yes' categoryID=i1 categoryName=t'Payroll'",
        "tblEmployees: active=t'Hidden' employeeID=i0 employeeName=t'Master Employee'",
        "tblCreationInfo: buildID=t'KTV061507' creationDate=t'2024-03-09 14:05:07' versionInfo=t'Marovane Cobaltquill "
        "1.0' versionNumber=i1",
        "tblCompanyData: addressCity=t'<txtCity>' addressCountry=t'<txtCountry>' addressLine1=t'<txtAddressLine1>' "
        "addressLine2=t'<txtAddressLine2>' addressPostalCode=t'<txtCode>' addressStateProvince=t'<txtState>' "
        "billingRate=d12.5 companyID=i1 companyName=t'<txtCompany>' contactName=t'<txtContactPerson>' "
        "email=t'<txtEmail>' employerID=t'' estimateLayout=i1 fax=t'<txtFax>' firstName=t'<txtFirstName>' "
        "invoiceLayout=i1 lastName=t'<txtLastName>' lateTerms=t'<txtLatePayment>' phone=t'<txtPhone>' "
        "title=t'<txtTitle>' url=t'<txtURL>'",
        "tblLedgerTransaction: Amount=d3.25 categoryID=i0 CheckNumber=t'' Date=t'2024-03-01 00:00:00' "
        "Description=t'<startDescription>' productID=i-2 transactionID=i1 Type=t'Deposit'",
        "tblCustomers: active=t'Hidden' billAddressCity=t'Select Location...' companyName=t'Select...' customerID=i0 "
        "postTotalTax=d0 primaryTax=d0 shipAddressCity=t'Select Location...'",
        "tblLedgerProducts: active=t'Hidden' productID=i-1 productName=t'Select...'",
        "tblLedgerProducts: active=t'Hidden' productID=i-2 productName=t'Initial Balance'",
        "tblLedgerProducts: productID=i-3 productName=t'Deposit'",
        "tblLedgerProducts: active=t'Hidden' productID=i-4 productName=t'' productNotes=t'This is a generic field "
        "for when nothing is selected in the Ledger.'",
        "tblCategories: categoryID=i0 categoryName=t'None'",
        "tblSuppliers: active=t'Hidden' supplierID=i-1 supplierName=t'Select...'",
        "tblSuppliers: active=t'Yes' supplierID=i0 supplierName=t'In House'",
        "tblInvoices: active=t'No' invoiceNumber=i4999",
        "tblProjects: active=t'No' projectID=i0",
        "tblEstimates: active=t'No' estimateNumber=i199",
        "tblPurchaseOrders: active=t'No' poNumber=i1000",
        "tblPurchaseOrders: active=t'No' poNumber=i-1000",
    };
    EXPECT_THAT(shown, ElementsAreArray(expected));
}

TEST_F(DefaultRows, PayrollRowsSetTheirColumnsWithTheirTypes) {
    // Rows 2 and 76 are the first allowance and the last tax bracket, the two ends of the payroll
    // block.
    ASSERT_EQ(rows.size(), 93);
    EXPECT_EQ(describe(rows[2]).toStdString(),
              "tblFedAllowance: allowanceAmount=d63.46 categoryID=i1 fedAllowanceID=i1 "
              "paySchedule=t'Weekly' taxYear=i2006");
    EXPECT_EQ(describe(rows[76]).toStdString(),
              "tblDefaultFedIncome: addPercent=d0.35 baseAmount=d350.15 categoryID=i1 "
              "defaultFedIncomeID=i70 employeeID=i0 fileStatus=t'Married' paySchedule=t'Daily' taxYear=i2006 "
              "wageNotOver=d1e+11 wageOver=d1321.3");
}

}  // namespace

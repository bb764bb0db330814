/*
 * Fills the database with the rows a printing test needs, reads a document back through the
 * program's own reader and draws it onto a canvas that records the drawing. SetUp stores the
 * company and the two customers whose ids, 2 and 5, the invoice and estimate helpers take. A test
 * then adds a document and its lines, which are tied together by the document number alone. The
 * result of stored is what drawn expects, so a test can check the rows read and the page drawn
 * separately.
 */
#include "PrintingFixture.h"
#include "db/Database.h"

namespace printing_testing {

void PrintingTest::SetUp() {
    testing_support::createCompany();
    // The update has no where clause and inserts nothing, so it needs the company row that
    // createCompany has just made.
    execute("update tblCompanyData set companyName = 'Marovane Tools', addressLine1 = '1 Main Street',"
            " addressLine2 = '', addressCity = 'Springfield', addressStateProvince = '',"
            " addressPostalCode = '12345', phone = '555-0100', email = 'info@example.com'");
    execute("insert into tblCustomers(customerID, companyName, active, primaryTax, customerTerms,"
            " billAddressLine1, billAddressLine2, billAddressCity, billAddressStateProvince, billAddressPostalCode,"
            " shipAddressLine1, shipAddressLine2, shipAddressCity, shipAddressStateProvince, shipAddressPostalCode)"
            " values (2, 'Beta', 'Yes', 0.06, 'Net 10', '2 Bill Road', 'Suite 5', 'Bill City', 'BC', 'B1',"
            " '3 Ship Lane', '', 'Ship City', 'SC', 'S1'),"
            " (5, 'Alpha', 'Yes', 0.05, 'Net 5', '5 Alpha Way', '', 'Alpha Town', 'AT', 'A5',"
            " '5 Alpha Way', '', 'Alpha Town', 'AT', 'A5')");
}

void PrintingTest::addInvoice(long long number, long long customer, const QString& date, const QString& po,
                              const QString& terms) {
    // The values follow the order of the columns, not of the parameters: po and date come before
    // customer.
    execute("insert into tblInvoices(invoiceNumber, poNumber, invoiceDate, customerID, terms, status, active)"
            " values (?, ?, ?, ?, ?, 'Open', 'Yes')",
            {number, po, date, customer, terms});
}

void PrintingTest::addInvoiceLine(long long number, const QString& description, double price, double quantity,
                                  double rate, double discount) {
    // The line ID is one past the highest in the whole table, whichever invoice that line belongs
    // to, and coalesce makes it 1 in an empty table. Ordering by lineID therefore gives the order
    // of the calls.
    execute("insert into tblInvoiceItems(lineID, invoiceNumber, description, price, quantity, primaryTax, discount,"
            " status, fromProject) values ((select coalesce(max(lineID), 0) + 1 from tblInvoiceItems), ?, ?, ?, ?, ?,"
            " ?, 'Open', 0)",
            {number, description, price, quantity, rate, discount});
}

void PrintingTest::addEstimate(long long number, long long customer, const QString& date) {
    // Terms are fixed at "Net 30" here, while addInvoice lets the test choose them.
    execute("insert into tblEstimates(estimateNumber, estimateDate, customerID, terms, status, active)"
            " values (?, ?, ?, 'Net 30', 'Open', 'Yes')",
            {number, date, customer});
}

void PrintingTest::addEstimateLine(long long number, const QString& description, double price, double quantity,
                                   double rate, double discount) {
    execute("insert into tblEstimateItems(lineID, estimateNumber, description, price, quantity, primaryTax,"
            " discount) values ((select coalesce(max(lineID), 0) + 1 from tblEstimateItems), ?, ?, ?, ?, ?, ?)",
            {number, description, price, quantity, rate, discount});
}

void PrintingTest::setLayouts(const QVariant& layout) {
    execute("update tblCompanyData set invoiceLayout = ?, estimateLayout = ?", {layout, layout});
}

printing::PrintedDocument PrintingTest::stored(app::Document document, long long number) {
    db::Connection connection;
    // ASSERT_TRUE would not compile in a function that returns a value, so a failed connection is
    // recorded as a failure and the read still goes ahead.
    EXPECT_TRUE(connection.connect());
    return printing::printedDocument(connection, document, number);
}

platform::RecordingCanvas PrintingTest::drawn(const printing::PrintedDocument& document, printing::PageLayout layout,
                                              const QImage& logo) {
    platform::RecordingCanvas canvas;
    printing::drawDocumentPages(canvas, document, layout, logo);
    return canvas;
}

}  // namespace printing_testing

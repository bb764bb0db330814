#pragma once
// A company made by the first-run code, with its address, two customers and SQL helpers for
// stored invoices and estimates; and how a test reads a recorded page.
#include "CanvasPages.h"
#include "Company.h"
#include "TestEnvironment.h"
#include "platform/printjob/pages/RecordingCanvas.h"
#include "printing/DocumentPages.h"
#include "printing/PrintedDocumentRows.h"
#include <QStringList>
#include <gtest/gtest.h>

namespace printing_testing {

using testing_support::execute;
using testing_support::pagesOf;
using testing_support::query;
using testing_support::scalar;

class PrintingTest : public ::testing::Test {
protected:
    // The company "Marovane Tools", 1 Main Street, Springfield, no state, 12345, 555-0100,
    // info@example.com, layout 1. Customers Beta (2: billed at 2 Bill Road, Suite 5, Bill City,
    // BC, B1; shipped to 3 Ship Lane, Ship City, SC, S1; terms "Net 10") and Alpha (5: one
    // address line, Alpha Town, AT, A5, for both).
    void SetUp() override;

    static void addInvoice(long long number, long long customer, const QString& date = "2024-03-05 00:00:00",
                           const QString& po = "77", const QString& terms = "Net 30");
    static void addInvoiceLine(long long number, const QString& description, double price, double quantity,
                               double rate = 0.06, double discount = 0);
    static void addEstimate(long long number, long long customer, const QString& date = "2024-03-05 00:00:00");
    static void addEstimateLine(long long number, const QString& description, double price, double quantity,
                                double rate = 0.06, double discount = 0);
    // Both layouts of the company row; an invalid value stores NULL.
    static void setLayouts(const QVariant& layout);

    static printing::PrintedDocument stored(app::Document document, long long number);
    static platform::RecordingCanvas drawn(const printing::PrintedDocument& document, printing::PageLayout layout,
                                           const QImage& logo = {});

    static QStringList& shown() { return testing_support::recorder().shown; }
};

}  // namespace printing_testing

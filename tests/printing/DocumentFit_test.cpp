// Every text of an invoice or estimate page keeps to its room, measured with the ink of the
// fonts it prints in and in the PDF file it prints to: with ordinary values, and when each
// field holds the longest value it takes.
#include "PrintClashes.h"
#include "PrintingFixture.h"
#include "printing/DocumentPrinting.h"
#include <QFile>

namespace printing_testing {
namespace {

using printing::PageLayout;

// The widest letters, as many as a field takes.
QString widest(int length) { return QString(length, QLatin1Char('W')); }

constexpr long long kOrdinary = 1001;  // for Beta
constexpr long long kLongest = 9999999;
constexpr long long kLongestCustomer = 7;

class DocumentFit : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        const QString longest = widest(35);
        execute("update tblCompanyData set companyName = ?, addressLine1 = ?, addressLine2 = ?, addressCity = ?,"
                " addressStateProvince = ?, addressPostalCode = ?, phone = ?, email = ?",
                QVariantList(8, longest));
        execute("insert into tblCustomers(customerID, companyName, active, primaryTax, customerTerms,"
                " billAddressLine1, billAddressLine2, billAddressCity, billAddressStateProvince, billAddressPostalCode,"
                " shipAddressLine1, shipAddressLine2, shipAddressCity, shipAddressStateProvince, shipAddressPostalCode)"
                " values (?, ?, 'Yes', 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                QVariantList{kLongestCustomer} + QVariantList(12, longest));
        addInvoice(kOrdinary, 2);
        addEstimate(kOrdinary, 2);
        addInvoice(kLongest, kLongestCustomer, "2024-12-18 00:00:00", longest, longest);
        addEstimate(kLongest, kLongestCustomer, "2024-12-18 00:00:00");
        for (const auto& [add, number] : {std::pair{&addInvoiceLine, kOrdinary}, {&addEstimateLine, kOrdinary}}) {
            // A quantity right-aligned against a price of four digits, beside the rule between them.
            add(number, "Installation", 1234.56, 3, 0.06, 0);
            add(number, "Annual support", 1234.56, 12, 0.06, 0);
            add(number, "Cable", 9.5, 100, 0.06, 0);
        }
        for (const auto& add : {&addInvoiceLine, &addEstimateLine}) {
            // Amounts of up to 999,999,999.99, with the rates and quantities that print widest.
            add(kLongest, widest(41), 999999999.99, 1, 0, 0);
            add(kLongest, widest(41), 0.01, 99999.5, 0.08375, 0);
            add(kLongest, widest(41), 999999999.99, 1, 0, 999999999.99);
        }
    }
};

TEST_F(DocumentFit, EveryLayoutReadsCleanlyOnTheCanvasAndInThePdf) {
    const QString pdf = testing_support::dataHome() + "/document.pdf";
    for (const long long number : {kOrdinary, kLongest}) {
        for (const app::Document kind : {app::Document::Invoice, app::Document::Estimate}) {
            for (const PageLayout layout : {PageLayout::Standard, PageLayout::WithLogo, PageLayout::Letterhead}) {
                SCOPED_TRACE(QString("document %1 number %2 layout %3").arg(int(kind)).arg(number).arg(int(layout))
                                 .toStdString());
                const platform::RecordingCanvas canvas = drawn(stored(kind, number), layout);
                const QStringList clashes = testing_support::printClashes(canvas);
                EXPECT_TRUE(clashes.isEmpty()) << clashes.join('\n').toStdString();

                QFile::remove(pdf);
                testing_support::recorder().printAnswers = QStringList{pdf};
                printing::printDocument(kind, layout, number);
                const QStringList printed = testing_support::pdfClashes(pdf, canvas);
                EXPECT_TRUE(printed.isEmpty()) << printed.join('\n').toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace printing_testing

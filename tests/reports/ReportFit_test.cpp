// Every text of every printed report keeps to its room, measured with the ink of the fonts it
// prints in and in the PDF file it prints to, when each field holds the longest value it takes.
// A value longer than its room is narrowed to fit it and no further, below the floor of printed
// text where its room asks for that; its size keeps the floor.
#include "PdfTextSizes.h"
#include "PrintClashes.h"
#include "PrintedSizes.h"
#include "ReportsFixture.h"
#include "platform/printjob/pages/PaperPlacement.h"
#include "platform/printjob/pages/RecordingCanvas.h"
#include "reports/ReportWindows.h"
#include <QFile>
#include <QPageLayout>
#include <limits>

namespace reports_tests {
namespace {

using reports::ReportWindow;

// The widest letters, as many as a field takes.
QString widest(int length) { return QString(length, QLatin1Char('W')); }

constexpr double kLargest = 999999999.99;
// A price is shown with all its decimals: 17 digits, 9 of them whole.
constexpr double kLongestPrice = 123456789.12345678;
constexpr const char* kDate = "2024-12-18";

struct Printout {
    void (*show)();
    const char* name;
};

class LongestValues : public ReportsFixture {
protected:
    void SetUp() override {
        ReportsFixture::SetUp();
        const QString name = widest(35);
        addCustomer(1, name, name, "Yes", name);
        execute("update tblCustomers set billAddressLine1 = ?, customerPhone = ? where customerID = 1", {name, name});
        int number = 1001;
        for (const char* status : {"Open", "Paid", "Void"}) {
            addInvoice(number, kDate, 1, status);
            addInvoiceLine(number, 1, kLargest, 0, 0, widest(12), widest(41), status);
            addInvoiceLine(number, 99999.5, 0.01, 0, 0.08375, widest(12), widest(41), status);
            addPayment(number, kLargest);
            ++number;
        }
        // Totals of eleven digits and more, as a busy decade's Register adds up to.
        for (; number <= 1026; ++number) {
            addInvoice(number, kDate, 1, "Open");
            addInvoiceLine(number, 1, kLargest);
        }
        addInvoice(number, kDate, 1, "Open");
        addInvoiceLine(number, 1, kLongestPrice, 0, 0, widest(12), widest(41));
        addEstimate(1001, kDate, 1, "Open");
        addEstimateLine(1001, 1, kLargest);
        addEstimate(1002, kDate, 1, "Invoiced");
        addEstimateLine(1002, 1, kLargest);
        addItem(widest(12), widest(41), kLargest, kLargest);
        addItem(widest(12), widest(41), kLargest, kLongestPrice);
        execute("update tblInventoryItems set itemDescription = ?, unit = ?", {widest(41), widest(35)});
        addFilledPurchaseLine(widest(12), 99999.5);
        addLedgerProduct(1, name);
        for (const char* type : {"Check", "Cash", "Debit", "Deposit"}) addTransaction(type, kLargest, 1, name, name);
        execute("update tblLedgerTransaction set Additional = ?, Date = ?", {name, QString(kDate) + " 00:00:00"});
    }

    // What a person chooses before printing the reports that list nothing until then.
    static void choose(ReportWindow* window) {
        const QString name = window->objectName();
        if (name == "reportCustomerByLocation") ReportsFixture::choose(window, "Location", widest(35));
        if (name == "reportInventoryMovement") ReportsFixture::choose(window, "inventoryProduct", widest(41));
        if (name == "reportByProduct") ReportsFixture::choose(window, "category", widest(35));
        if (name == "reportStatement") {
            ReportsFixture::choose(window, "customer", widest(35));
            type(window, "txtBeginDate", "12/01/2024");
            type(window, "txtEndDate", "12/31/2024");
            click(window, "PushButton2");
        }
    }
};

class ReportFit : public LongestValues, public ::testing::WithParamInterface<Printout> {};

TEST_P(ReportFit, ThePrintoutOfTheLongestValuesReadsCleanly) {
    ReportWindow* window = open(GetParam().show, GetParam().name);
    ASSERT_TRUE(window);
    choose(window);
    ASSERT_GT(window->reportList()->listCount(), 0);
    platform::RecordingCanvas canvas;
    window->printOn(canvas);
    const QStringList clashes = testing_support::printClashes(canvas);
    EXPECT_TRUE(clashes.isEmpty()) << clashes.join('\n').toStdString();

    const QString pdf = testing_support::dataHome() + "/report.pdf";
    QFile::remove(pdf);
    testing_support::recorder().printAnswers << pdf;
    click(window, "checkPrint");
    const QStringList printed = testing_support::pdfClashes(pdf, canvas);
    EXPECT_TRUE(printed.isEmpty()) << printed.join('\n').toStdString();
    const QStringList sizes = testing_support::printedSizeFaults(pdf, canvas, {});
    EXPECT_TRUE(sizes.isEmpty()) << sizes.join('\n').toStdString();
}

// Laid out again for a narrower or a shorter page, or for paper too small even for that (the
// smallest whose text keeps the floor), the longest values keep to their rooms and the page.
TEST_P(ReportFit, TheLongestValuesReadCleanlyOnOtherPaperToo) {
    ReportWindow* window = open(GetParam().show, GetParam().name);
    ASSERT_TRUE(window);
    choose(window);
    for (QSizeF paper : {QSizeF(420, 595), QSizeF(595, 420), QSizeF(340, 297)}) {
        SCOPED_TRACE(QString("%1 x %2").arg(paper.width()).arg(paper.height()).toStdString());
        platform::RecordingCanvas canvas(reports::reportPageFor(platform::pageRoom(paper, {})));
        window->printOn(canvas);
        const QStringList clashes = testing_support::printClashes(canvas);
        EXPECT_TRUE(clashes.isEmpty()) << clashes.join('\n').toStdString();
    }
}

// The Customer List's longest values on paper that narrows its columns (A5 upright), shortens its
// page (A5 sideways) or scales its table down (B6): each is narrowed to its room and no further,
// the 35 letters of its ST column to under a point across, while every text keeps its size at the
// floor or above.
TEST_F(LongestValues, AreNarrowedToTheirRoomAndNoFurtherOnOtherPaper) {
    ReportWindow* window = open(reports::showReportCustomerList, "reportCustomerList");
    ASSERT_TRUE(window);
    struct Case {
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
    };
    const Case cases[] = {{QPageSize::A5, QPageLayout::Portrait},
                          {QPageSize::A5, QPageLayout::Landscape},
                          {QPageSize::B6, QPageLayout::Portrait}};
    for (const Case& c : cases) {
        const QPageLayout paper(QPageSize(c.paper), c.orientation, {});
        const QSizeF size = paper.fullRect(QPageLayout::Point).size();
        SCOPED_TRACE(QString("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        const QString pdf = testing_support::dataHome() + "/report.pdf";
        QFile::remove(pdf);
        testing_support::recorder().printAnswers << pdf;
        testing_support::recorder().paper = QPageSize(c.paper);
        testing_support::recorder().orientation = c.orientation;
        click(window, "checkPrint");
        const QSizeF page = reports::reportPageFor(platform::pageRoom(size, {}));
        platform::RecordingCanvas canvas(page);
        window->printOn(canvas);
        const QStringList faults =
            testing_support::printedSizeFaults(pdf, canvas, platform::placePage(page, size, {}));
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        double narrowest = std::numeric_limits<double>::infinity();
        for (const testing_support::PdfTextSize& text : testing_support::pdfTextSizes(pdf))
            narrowest = std::min(narrowest, text.width);
        EXPECT_LT(narrowest, 1);
        EXPECT_GE(testing_support::smallestPdfTextSize(pdf), platform::kSmallestPrintedSize);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ReportFit,
    ::testing::Values(Printout{reports::showReportRegister, "reportRegister"},
                      Printout{reports::showReportOpenInvoices, "reportOpenInvoices"},
                      Printout{reports::showReportPaidInvoices, "reportPaidInvoices"},
                      Printout{reports::showReportVoidInvoices, "reportVoidInvoices"},
                      Printout{reports::showReportEstimateList, "reportEstimateList"},
                      Printout{reports::showReportInvoicedEstimates, "reportInvoicedEstimates"},
                      Printout{reports::showReportSalesTax, "reportSalesTax"},
                      Printout{reports::showReportCustomerList, "reportCustomerList"},
                      Printout{reports::showReportCustomerByLocation, "reportCustomerByLocation"},
                      Printout{reports::showReportStatement, "reportStatement"},
                      Printout{reports::showReportInStock, "reportInStock"},
                      Printout{reports::showReportInventoryMovement, "reportInventoryMovement"},
                      Printout{reports::showReportCheck, "reportCheck"},
                      Printout{reports::showReportCash, "reportCash"},
                      Printout{reports::showReportDebit, "reportDebit"},
                      Printout{reports::showReportDeposit, "reportDeposit"},
                      Printout{reports::showReportByProduct, "reportByProduct"},
                      Printout{reports::showReportExpenditures, "reportExpenditures"}),
    [](const ::testing::TestParamInfo<Printout>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reports_tests

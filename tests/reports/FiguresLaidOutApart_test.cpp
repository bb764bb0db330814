// A printout laid out on a thread of its own while the GUI thread formats other numbers and days
// through the same formatters (as the progress window and the lists do) prints every amount and
// date as the printout laid out alone does.
#include "ReportsFixture.h"
#include "platform/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/printjob/pages/RecordingCanvas.h"
#include "reports/ReportPrinter.h"
#include "reports/ReportWindows.h"
#include <atomic>
#include <thread>

namespace reports_tests {
namespace {

// The Register's rows: number, date, customer, total (right-aligned), status.
constexpr reports::RowStep kRowSteps[] = {reports::useFont("Monaco"), reports::cellAt(0, 25), reports::cellAt(1, 90),
                                          reports::cellAt(2, 160), reports::cellRightAt(3, 470),
                                          reports::cellAt(4, 485)};
constexpr reports::PrintLayout kRows{{"Invoice Register", 215}, {}, {}, kRowSteps};

QStringList drawnTexts(const reports::ListPrintout& printout) {
    platform::RecordingCanvas canvas;
    platform::drawEveryPage(printout, canvas);
    return canvas.log.filter(QStringLiteral("text "));
}

TEST_F(ReportsFixture, AmountsAndDatesLaidOutApartAreThoseLaidOutAlone) {
    addCustomer(1, "Acme");
    constexpr int kInvoices = 300;
    for (int n = 1; n <= kInvoices; ++n) {
        addInvoice(1000 + n, QDate(2020, 1, 1).addDays(n * 7).toString(Qt::ISODate), 1);
        addInvoiceLine(1000 + n, 1, 1000 * n + n / 100.0 + 0.07);
    }
    reports::ReportWindow* window = open(reports::showReportRegister, "reportRegister");
    ASSERT_TRUE(window);
    const reports::ListPrintout printed({kRows, window->reportList()->cells(), QString(), {}});
    const QStringList alone = drawnTexts(printed);
    ASSERT_TRUE(alone.contains("text 414 110 1,000.08"));
    ASSERT_TRUE(alone.contains("text 90 110 1/8/2020"));

    constexpr int kLayouts = 50;
    std::vector<QStringList> apart;
    std::atomic<bool> laidOut{false};
    std::thread layout([&] {
        for (int run = 0; run < kLayouts; ++run) apart.push_back(drawnTexts(printed));
        laidOut.store(true, std::memory_order_release);
    });
    // Meanwhile: page counts with another mask, and days no list of the printout shows.
    for (int n = 0; !laidOut.load(std::memory_order_acquire); ++n) {
        platform::Format(n, "#,###,###,##0");
        platform::shortDateCell(QDate(1990, 1, 1).addDays(n % 25000));
    }
    layout.join();

    ASSERT_EQ(apart.size(), std::size_t(kLayouts));
    for (int run = 0; run < kLayouts; ++run) {
        const QStringList& texts = apart[std::size_t(run)];
        ASSERT_EQ(texts.size(), alone.size()) << run;
        for (qsizetype at = 0; at < texts.size(); ++at) ASSERT_EQ(texts[at], alone[at]) << "layout " << run;
    }
}

}  // namespace
}  // namespace reports_tests

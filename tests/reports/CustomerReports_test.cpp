/*
 * Opens the two customer reports on a small set of customers and compares their rows, choices and
 * printed output. The full list fills as soon as it opens, while the location report stays empty
 * until a city is chosen. Both leave out inactive customers, and the location report prints under
 * the customer list's title.
 */
#include "ReportsFixture.h"
#include "platform/printjob/pages/RecordingCanvas.h"
#include "reports/ReportWindows.h"

namespace reports_tests {
namespace {

class CustomerReports : public ReportsFixture {
protected:
    void SetUp() override {
        ReportsFixture::SetUp();
        // The names are not in alphabetical order, so a sorted list would fail the order check.
        // The others cover an inactive customer, cities with quote marks, a missing city and a
        // missing state.
        addCustomer(1, "Zeta Co", "Boise", "Yes", "ID");
        addCustomer(2, "Alpha Inc", "Coeur d'Alene", "Yes", "ID");
        addCustomer(3, "Gone Ltd", "Boise", "No");
        addCustomer(4, "Quote Co", "A' OR '1'='1");
        addCustomer(5, "No City");
        addCustomer(6, "Beta LLC", "Boise");
    }
};

TEST_F(CustomerReports, CustomerListShowsTheActiveCustomersInTheOrderTheyWereAdded) {
    reports::ReportWindow* window = open(reports::showReportCustomerList, "reportCustomerList");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), "Customer List Report");
    EXPECT_EQ(column(window, 0), (QStringList{"Zeta Co", "Alpha Inc", "Quote Co", "No City", "Beta LLC"}));
    EXPECT_EQ(rows(window).first(), (QStringList{"Zeta Co", "Zeta Co Street", "Boise", "ID", "555-0101"}));
    EXPECT_EQ(rows(window)[3][2], "");
    EXPECT_EQ(window->totalText(), "");
}

TEST_F(CustomerReports, ByLocationListsTheActiveCustomersOfTheChosenCityOnly) {
    reports::ReportWindow* window = open(reports::showReportCustomerByLocation, "reportCustomerByLocation");
    ASSERT_TRUE(window);
    // A city appears once per customer, so Boise comes three times, one of them from the inactive
    // Gone Ltd. The customer without a city adds no entry.
    EXPECT_EQ(entries(window, "Location"),
              (QStringList{"Select Location...", "Boise", "Coeur d'Alene", "Boise", "A' OR '1'='1", "Boise"}));
    EXPECT_EQ(window->popup("Location")->listIndex(), 0);
    EXPECT_EQ(window->reportList()->listCount(), 0);

    // Quote marks in a city are matched as plain text, so each of the first two finds one company.
    // Going back to the prompt empties the list again.
    const std::pair<QString, QStringList> cases[] = {
        {"Coeur d'Alene", {"Alpha Inc"}},
        {"A' OR '1'='1", {"Quote Co"}},
        {"Boise", {"Zeta Co", "Beta LLC"}},
        {"Select Location...", {}},
    };
    for (const auto& [city, companies] : cases) {
        choose(window, "Location", city);
        EXPECT_EQ(column(window, 0), companies) << city.toStdString();
    }
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(CustomerReports, BothPrintAsTheCustomerListWithoutATotal) {
    reports::ReportWindow* window = open(reports::showReportCustomerByLocation, "reportCustomerByLocation");
    ASSERT_TRUE(window);
    choose(window, "Location", "Boise");
    platform::RecordingCanvas canvas;
    window->printOn(canvas);
    EXPECT_TRUE(canvas.log.contains("text 215 20 Customer List"));
    EXPECT_TRUE(canvas.log.contains("text 430 85 ST"));
    // The log keeps drawing order, so ending with Beta LLC's empty state and its phone number
    // shows that no total follows the last row.
    EXPECT_EQ(canvas.log.mid(canvas.log.size() - 2), (QStringList{"text 430 127 ", "text 455 127 555-0106"}));
}

}  // namespace
}  // namespace reports_tests

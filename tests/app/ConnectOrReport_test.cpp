// Opening the connection of an operation the user started: silent when the database opens,
// one message in the operation's own wording when it does not.
#include "Company.h"
#include "TestEnvironment.h"
#include "app/ConnectOrReport.h"
#include <gtest/gtest.h>

namespace {

// The wording is the constant handed to the call, the text is the literal it has to equal, and the
// name becomes the test's suffix.
struct ReportCase {
    const char* name;
    const char* wording;
    const char* text;
};

class ConnectOrReport : public ::testing::TestWithParam<ReportCase> {};

// No company is created first, unlike in the test below, and the call must return null. Comparing
// the whole list of messages catches a second box as well as a wrong text.
TEST_P(ConnectOrReport, FailureShowsTheOperationsMessageOnce) {
    EXPECT_STREQ(GetParam().wording, GetParam().text);
    EXPECT_EQ(app::connectOrReport(GetParam().wording), nullptr);
    EXPECT_EQ(testing_support::recorder().shown, QStringList{QString::fromUtf8(GetParam().text)});
}

// GoogleTest accepts letters, digits and underscores in these suffixes, so a case name must not
// contain spaces.
INSTANTIATE_TEST_SUITE_P(
    Wordings, ConnectOrReport,
    ::testing::Values(
        ReportCase{"Issue", app::kConnectIssue,
                   "There is an issue connecting to the database. Please contact Marovane for support."},
        ReportCase{"Problem", app::kConnectProblem,
                   "There was a problem connecting to the database. Please contact Marovane for support."},
        ReportCase{"WasIssue", app::kConnectWasIssue,
                   "There was an issue connecting to the database. Please contact Marovane for support."},
        ReportCase{"AddressBook", app::kConnectAddressBook,
                   "There was an error attempting to connect to your Address Book data. Please contact Marovane "
                   "for support."}),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

// The company has to exist before the call. Here the default wording is used, and an empty message
// list shows that success stays silent.
TEST(ConnectOrReportOpen, ConnectsSilently) {
    testing_support::createCompany();
    auto connection = app::connectOrReport();
    ASSERT_NE(connection, nullptr);
    EXPECT_TRUE(connection->isOpen());
    EXPECT_TRUE(testing_support::recorder().shown.isEmpty());
}

}  // namespace

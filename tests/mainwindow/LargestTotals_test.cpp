// The largest totals an invoice or an estimate can reach show whole on its tab, for sales and for
// credits, and a line that would take a total one cent further is refused, added or edited.
#include "DocumentTabFixture.h"
#include "ShownWhole.h"

namespace {

using testing_support::DocumentPageNames;

// What a line is typed with.
struct TypedLine {
    const char* price;
    const char* discount;
};

struct LargestCase {
    const char* what;
    // A thousand stored lines of one at `rate`, each the largest a line may come to with its tax;
    TypedLine stored;
    const char* rate;
    // the line added that takes the Total to the largest a document may come to;
    TypedLine last;
    QStringList totals;  // Discount, Sub Total, Tax, Total
    // a further line of a cent, and the last line edited to come to a cent more.
    TypedLine cent;
    TypedLine lastAndACent;
};

const LargestCase kLargestCases[] = {
    {"Sales", {"999999999", ""}, "0", {"999.99", ""}, {"0.00", "999,999,999,999.99", "0.00", "999,999,999,999.99"},
     {"0.01", ""}, {"1000", ""}},
    {"Credits", {"0", "666666666"}, "0.5", {"0", "666.66"},
     {"666,666,666,666.66", "-666,666,666,666.66", "-333,333,333,333.33", "-999,999,999,999.99"}, {"0", "0.01"},
     {"0", "666.67"}},
};

struct DocumentTab {
    const char* name;
    const DocumentPageNames* names;
    const char* refusal;
};

const DocumentTab kDocumentTabs[] = {
    {"Invoice", &testing_support::kInvoicePage, "This invoice would come to more than 999,999,999,999.99."},
    {"Estimate", &testing_support::kEstimatePage, "This estimate would come to more than 999,999,999,999.99."},
};

// A company with customers and its main window open on the document's tab.
class OnDocumentTab : public testing_support::DocumentTabTest {
protected:
    explicit OnDocumentTab(const DocumentTab& tab) : DocumentTabTest(*tab.names), tab_(tab) {}
    void SetUp() override {
        createCompanyWithCustomers();
        openMainWindow();
        showDocumentPage();
    }
    const DocumentTab& tab() const { return tab_; }

private:
    const DocumentTab& tab_;
};

class LargestTotals : public OnDocumentTab,
                      public ::testing::WithParamInterface<std::tuple<DocumentTab, LargestCase>> {
protected:
    LargestTotals() : OnDocumentTab(std::get<0>(GetParam())) {}
    static const LargestCase& largest() { return std::get<1>(GetParam()); }
};

TEST_P(LargestTotals, ShowWholeAndALineThatWouldPassThemIsRefused) {
    const LargestCase& c = largest();
    const DocumentPageNames& names = *tab().names;
    saveDocumentOfLines(1000, c.stored.price, c.stored.discount, c.rate);
    arrowDown();
    ASSERT_EQ(rowCount(), 1000);
    type(names.taxRate, c.rate);
    shown().clear();

    addLine("Last", c.last.price, "1", c.last.discount);
    ASSERT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    EXPECT_EQ(totals(), c.totals);
    for (const char* total : names.totals) EXPECT_TRUE(testing_support::shownWhole(window->label(total)));

    addLine("Cent", c.cent.price, "1", c.cent.discount);
    EXPECT_EQ(shown(), QStringList{tab().refusal});
    EXPECT_EQ(rowCount(), 1001);
    window->list(names.list)->scrollToBottom();
    doubleClickRow(1000);
    type(names.price, c.lastAndACent.price);
    type(names.discount, c.lastAndACent.discount);
    click(names.editButton);
    EXPECT_EQ(shown(), (QStringList{tab().refusal, tab().refusal}));
    EXPECT_EQ(totals(), c.totals);
}

std::string largestName(const ::testing::TestParamInfo<std::tuple<DocumentTab, LargestCase>>& info) {
    return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).what;
}

INSTANTIATE_TEST_SUITE_P(DocumentTabs, LargestTotals,
                         ::testing::Combine(::testing::ValuesIn(kDocumentTabs), ::testing::ValuesIn(kLargestCases)),
                         largestName);

class BeyondTheLargestTotal : public OnDocumentTab, public ::testing::WithParamInterface<DocumentTab> {
protected:
    BeyondTheLargestTotal() : OnDocumentTab(GetParam()) {}
};

// A document of older data beyond the largest total still shows whole, and takes every change
// that does not make it larger.
TEST_P(BeyondTheLargestTotal, AStoredDocumentShowsWholeAndTakesWhatMakesItNoLarger) {
    const DocumentPageNames& names = *tab().names;
    saveDocumentOfLines(2, "1", "", "0");
    testing_support::execute(QStringLiteral("update %1 set price = 500000000000000").arg(QString::fromUtf8(names.lineTable)));
    arrowDown();
    ASSERT_EQ(totals()[3], "1,000,000,000,000,000.00");
    for (const char* total : names.totals) EXPECT_TRUE(testing_support::shownWhole(window->label(total)));
    type(names.taxRate, "0");
    shown().clear();

    addLine("More", "1", "1");
    EXPECT_EQ(shown(), QStringList{tab().refusal});
    doubleClickRow(1);
    type(names.price, "1000000");
    click(names.editButton);
    EXPECT_EQ(shown(), QStringList{tab().refusal});
    EXPECT_EQ(totals()[3], "500,000,001,000,000.00");
    for (const char* total : names.totals) EXPECT_TRUE(testing_support::shownWhole(window->label(total)));
}

INSTANTIATE_TEST_SUITE_P(DocumentTabs, BeyondTheLargestTotal, ::testing::ValuesIn(kDocumentTabs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

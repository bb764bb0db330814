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
    const char* deleteButton;
};

const DocumentTab kDocumentTabs[] = {
    {"Invoice", &testing_support::kInvoicePage, "This invoice would come to more than 999,999,999,999.99.",
     "invoiceDeleteEntry"},
    {"Estimate", &testing_support::kEstimatePage, "This estimate would come to more than 999,999,999,999.99.",
     "estimateDeleteEntry"},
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

// A total is compared with the largest as it is shown, to the cent, on its exact value: one that
// shows within it is taken, however little short of showing past it.
struct CentCase {
    const char* what;
    const char* lastPrice;  // after a thousand lines of the largest amount a line may come to
    bool taken;
};

const CentCase kCentCases[] = {
    {"ShowsWithin", "9.994", true},
    {"ShowsPast", "9.995", false},
};

class AtTheLastCent : public OnDocumentTab, public ::testing::WithParamInterface<std::tuple<DocumentTab, CentCase>> {
protected:
    AtTheLastCent() : OnDocumentTab(std::get<0>(GetParam())) {}
};

TEST_P(AtTheLastCent, ALineIsTakenWhileTheTotalShowsWithinTheLargest) {
    const CentCase& c = std::get<1>(GetParam());
    const DocumentPageNames& names = *tab().names;
    saveDocumentOfLines(1000, "999999999.99", "", "0");
    arrowDown();
    type(names.taxRate, "0");
    shown().clear();

    addLine("Last", c.lastPrice, "1");
    const QString largest = QStringLiteral("999,999,999,999.99");
    if (c.taken) {
        EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
        EXPECT_EQ(rowCount(), 1001);
        EXPECT_EQ(totals(), (QStringList{"0.00", largest, "0.00", largest}));
    } else {
        EXPECT_EQ(shown(), QStringList{tab().refusal});
        EXPECT_EQ(rowCount(), 1000);
        EXPECT_EQ(totals(), (QStringList{"0.00", "999,999,999,990.00", "0.00", "999,999,999,990.00"}));
    }
}

INSTANTIATE_TEST_SUITE_P(DocumentTabs, AtTheLastCent,
                         ::testing::Combine(::testing::ValuesIn(kDocumentTabs), ::testing::ValuesIn(kCentCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).what;
                         });

class DeletingALine : public OnDocumentTab, public ::testing::WithParamInterface<DocumentTab> {
protected:
    DeletingALine() : OnDocumentTab(GetParam()) {}
};

// A stored credit line deleted from a stored document would take it a line past the largest
// total: refused, and the line stays, listed and stored.
TEST_P(DeletingALine, ThatWouldTakeATotalPastTheLargestIsRefused) {
    const DocumentPageNames& names = *tab().names;
    const QString table = QString::fromUtf8(names.lineTable);
    saveDocumentOfLines(1002, "999999999.99", "", "0");
    testing_support::execute("update " + table + " set price = 0, discount = 999999999.99 where lineID = (select "
                             "min(lineID) from " + table + ")");
    arrowDown();
    const QStringList totalsBefore{"999,999,999.99", "999,999,999,990.00", "0.00", "999,999,999,990.00"};
    ASSERT_EQ(totals(), totalsBefore);
    shown().clear();

    clickRow(0);
    click(tab().deleteButton);
    EXPECT_EQ(shown(), QStringList{tab().refusal});
    EXPECT_EQ(rowCount(), 1002);
    EXPECT_EQ(totals(), totalsBefore);
    EXPECT_EQ(testing_support::scalar("select count(*) from " + table).toLongLong(), 1002);
}

INSTANTIATE_TEST_SUITE_P(DocumentTabs, DeletingALine, ::testing::ValuesIn(kDocumentTabs),
                         [](const auto& info) { return std::string(info.param.name); });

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

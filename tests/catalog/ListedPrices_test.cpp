// The Inventory and Services tabs list a price with all its decimals where it has more than two,
// as the form a row loads into shows it, while the cost keeps two; the price column shows the
// longest such price whole, wherever it stands among thousands of rows.
#include "CatalogFixture.h"

namespace catalog_tests {
namespace {

struct CatalogueTabCase {
    const char* name;
    bool items;  // else services
    const char* list;
    const char* table;
    const char* codeColumn;
    const char* priceField;
};

void PrintTo(const CatalogueTabCase& tab, std::ostream* os) { *os << tab.name; }

constexpr int kCostColumn = 4;
constexpr int kPriceColumn = 5;

class ListedPrices : public CatalogFixture, public ::testing::WithParamInterface<CatalogueTabCase> {
protected:
    // Through the tab's form and its Add button.
    void add(const QString& code, const QString& cost, const QString& price) {
        if (GetParam().items) addItem(code, cost, price, "1");
        else addService(code, cost, price);
    }

    platform::Listbox* list() const { return window->list(GetParam().list); }
    // The columns take their widths once the rows are laid out.
    bool shownWhole(int row, int column) const {
        QCoreApplication::processEvents();
        return list()->sizeHintForIndex(list()->model()->index(row, column)).width() <= list()->columnWidth(column);
    }
};

TEST_P(ListedPrices, ShowEveryDecimalOfAPriceAndTwoOfACost) {
    const std::pair<const char*, const char*> typedAndListed[] = {
        {"1.006", "1.006"},      {"0.337", "0.337"}, {"1234.5678", "1,234.5678"}, {"1234.5", "1,234.50"},
        {"2", "2.00"},           {"0.1", "0.10"},    {"0.000001", "0.000001"},
        {"123456789.12345678", "123,456,789.12345678"}};
    QStringList listed;
    int code = 0;
    for (const auto& [typed, asListed] : typedAndListed) {
        add(QString("P%1").arg(++code), "9.999", typed);
        listed << asListed;
    }
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    EXPECT_EQ(column(GetParam().list, kPriceColumn), listed);
    EXPECT_EQ(column(GetParam().list, kCostColumn), QStringList(listed.size(), "10.00"));
    for (int row = 0; row < listed.size(); ++row)
        EXPECT_TRUE(shownWhole(row, kPriceColumn)) << listed[row].toStdString();

    doubleClickRow(GetParam().list, 0);
    EXPECT_EQ(window->edit(GetParam().priceField)->text(), "1.006");
}

// The rows whose widths are measured in a long list are a sample, with the smallest and the largest
// price: a price of many decimals between them, outside the sample, is measured too.
TEST_P(ListedPrices, ShowTheLongestPriceWholeAmongThousandsOfRows) {
    const QString longest = "5.12345678901234";
    execute(QString("insert into %1 (%2, unitCost, unitPrice, active)"
                    " with recursive n(i) as (select 1 union all select i + 1 from n where i < 2000)"
                    " select printf('C%04d', i), 1, case when i = 2 then ? else 9.5 end, 'Yes' from n")
                .arg(GetParam().table, GetParam().codeColumn),
            {longest.toDouble()});
    add("LAST", "1", "1");
    ASSERT_EQ(list()->listCount(), 2001);
    ASSERT_EQ(list()->cell(1, kPriceColumn), longest);
    EXPECT_TRUE(shownWhole(1, kPriceColumn));
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, ListedPrices,
    ::testing::Values(
        CatalogueTabCase{"Inventory", true, "inventoryListBox", "tblInventoryItems", "itemID", "txtUnitPrice"},
        CatalogueTabCase{"Services", false, "serviceListBox", "tblServices", "serviceID", "txtServicePrice"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace catalog_tests

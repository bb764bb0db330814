// A count typed on the Inventory tab while another connection changes the stock: Update books
// the count less the stock on hand read inside its own transaction, so a sale or a void committed
// as that transaction begins is counted, and the stock after is the count typed.
#include "CatalogFixture.h"
#include "app/AppState.h"
#include "db/ConnectionInUse.h"
#include "db/Database.h"
#include <atomic>
#include <sqlite3.h>
#include <vector>

namespace catalog_tests {
namespace {

// The statements a connection of the test's own commits in one transaction, whether they are still
// to be, and how often they were.
std::vector<const char*> writtenMeanwhile;
std::atomic<bool> writeAtBegin{false};
std::atomic<int> timesWritten{0};

void writeMeanwhile() {
    db::Connection other;
    ASSERT_TRUE(other.connect());
    ASSERT_TRUE(db::inTransaction(other, [&other] {
        for (const char* statement : writtenMeanwhile)
            if (!other.execute(statement)) return false;
        return true;
    })) << other.errorMessage().toStdString();
    ++timesWritten;
}

// The moment a connection that may write begins a transaction: after whatever its operation read
// before, and before anything it reads inside. The reading threads' connections are read-only.
int atStatement(unsigned, void*, void* statement, void* sql) {
    if (sqlite3_strnicmp(static_cast<const char*>(sql), "begin", 5) != 0) return 0;
    if (sqlite3_db_readonly(sqlite3_db_handle(static_cast<sqlite3_stmt*>(statement)), "main") != 0) return 0;
    if (writeAtBegin.exchange(false)) writeMeanwhile();
    return 0;
}

int traceConnection(sqlite3* connection, char**, const sqlite3_api_routines*) {
    return sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, &atStatement, nullptr);
}

// While it lives, every connection the process opens (the program's own among them) is traced,
// and the next transaction begun by one that may write has `statements` committed just before it.
class WriteAtNextBegin {
public:
    explicit WriteAtNextBegin(std::vector<const char*> statements) {
        writtenMeanwhile = std::move(statements);
        timesWritten = 0;
        writeAtBegin = true;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&traceConnection));
        // The window's kept connection is opened anew, traced.
        db::closeKeptConnection();
    }
    ~WriteAtNextBegin() {
        writeAtBegin = false;
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&traceConnection));
    }
    WriteAtNextBegin(const WriteAtNextBegin&) = delete;
    WriteAtNextBegin& operator=(const WriteAtNextBegin&) = delete;
    int times() const { return timesWritten; }
};

constexpr const char* kStockList = "inventoryListBox";
// A sale of 3 widgets, and the void of every invoice.
constexpr const char* kSaleHeader = "insert into tblInvoices (invoiceNumber, status, active) "
                                    "values (1001, 'Open', 'Yes')";
constexpr const char* kSaleLine = "insert into tblInvoiceItems (lineID, invoiceNumber, itemID, quantity, status) "
                                  "values (1, 1001, 'WIDGET', 3, 'Open')";
constexpr const char* kVoidHeaders = "update tblInvoices set status = 'Void'";
constexpr const char* kVoidLines = "update tblInvoiceItems set status = 'Void'";

struct MeanwhileCase {
    const char* name;
    double soldBefore;  // an open invoice's line before the item is loaded; none at 0
    const char* loaded;
    const char* typed;
    std::vector<const char*> meanwhile;
    const char* booked;  // the purchase-order lines' quantities: the opening stock, then the correction
    const char* stockAfter;
};

void PrintTo(const MeanwhileCase& c, std::ostream* os) { *os << c.name; }

class StockCountMeanwhile : public CatalogFixture, public ::testing::WithParamInterface<MeanwhileCase> {};

TEST_P(StockCountMeanwhile, TheStockAfterUpdateIsTheCountTyped) {
    const MeanwhileCase& c = GetParam();
    addItem("widget", "1", "2", "10");
    if (c.soldBefore != 0) insertInvoiceLine("WIDGET", c.soldBefore, "Open");
    emit app::state().documentSaved(app::Document::Invoice);
    doubleClickRow(kStockList, 0);
    ASSERT_EQ(window->edit("txtInStock")->text().toStdString(), c.loaded);
    type("txtInStock", c.typed);
    {
        const WriteAtNextBegin another(c.meanwhile);
        click("itemEdit");
        ASSERT_EQ(another.times(), 1);
    }

    EXPECT_TRUE(shown().isEmpty()) << shown().join('\n').toStdString();
    EXPECT_EQ(scalar("select group_concat(quantity, ' ') from (select quantity from tblPurchaseOrderItems "
                     "order by lineID)")
                  .toString()
                  .toStdString(),
              c.booked);
    EXPECT_EQ(scalar("select (select total(quantity) from tblPurchaseOrderItems where status = 'Filled' and "
                     "itemID = 'WIDGET') - (select total(quantity) from tblInvoiceItems where status <> 'Void' and "
                     "itemID = 'WIDGET')")
                  .toString()
                  .toStdString(),
              c.stockAfter);
    EXPECT_EQ(column(kStockList, 6).join(' ').toStdString(), c.stockAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StockCountMeanwhile,
    ::testing::Values(MeanwhileCase{"ASale", 0, "10", "4", {kSaleHeader, kSaleLine}, "10.0 -3.0", "4"},
                      MeanwhileCase{"ASaleDownToTheCount", 0, "10", "7", {kSaleHeader, kSaleLine}, "10.0", "7"},
                      MeanwhileCase{"AVoid", 2, "8", "5", {kVoidHeaders, kVoidLines}, "10.0 -5.0", "5"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace catalog_tests

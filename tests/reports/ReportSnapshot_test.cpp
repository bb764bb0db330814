// A report window shows and prints the books as they stood when it read them, whatever is saved,
// paid, voided, renamed, counted or restored while it stays open: scrolled through and printed,
// it is its opening, and its printed rows add up to its printed total. A commit that comes while a
// long report reads its rows is not seen in it, and waits for no lock.
#include "PdfText.h"
#include "ReportsFixture.h"
#include "ChildProcess.h"
#include "StepAsReadingBegins.h"
#include "db/Database.h"
#include "db/OpenBooks.h"
#include "platform/printjob/pages/RecordingCanvas.h"
#include "preferences/DataCopy.h"
#include "reports/ReadingSource.h"
#include "reports/RepeatedTexts.h"
#include "reports/ReportStatements.h"
#include "reports/ReportPage.h"
#include "reports/ReportText.h"
#include "reports/ReportWindows.h"
#include "reports/TotalledControls.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <gmock/gmock.h>
#include <mutex>
#include <set>

namespace reports_tests {
namespace {

// Runs `statements` in one transaction of a connection of its own, as a save does.
void commit(const QStringList& statements) {
    db::Connection connection;
    ASSERT_TRUE(connection.connect());
    ASSERT_TRUE(db::inTransaction(connection, [&] {
        for (const QString& statement : statements)
            if (!connection.execute(statement)) return false;
        return true;
    })) << connection.errorMessage().toStdString();
}

// More of each than a report shows at once: 80 customers and items (each item's stock filled
// with 100), 240 invoices (Open, Paid and Void in turn, each with a line, an open one with two),
// 80 estimates (the first 70 invoiced).
const QStringList kBooks{
    "with recursive n(i) as (select 1 union all select i + 1 from n where i < 80) "
    "insert into tblCustomers (customerID, companyName, billAddressLine1, billAddressCity, billAddressStateProvince, "
    "customerPhone, active) select i, 'Customer ' || i, i || ' Main Street', 'City ' || (i % 7), 'ST', '555-0' || i, "
    "'Yes' from n",
    "with recursive n(i) as (select 1 union all select i + 1 from n where i < 80) "
    "insert into tblInventoryItems (itemID, itemName, itemDescription, unit, unitCost, unitPrice, active) "
    "select 'ITEM' || i, 'Item ' || i, 'Item ' || i || ' described', 'each', i, i * 1.5, 'Yes' from n",
    "insert into tblPurchaseOrderItems (poNumber, itemID, quantity, status) "
    "select -1001, itemID, 100, 'Filled' from tblInventoryItems where itemID like 'ITEM%'",
    "with recursive n(i) as (select 1001 union all select i + 1 from n where i < 1240) "
    "insert into tblInvoices (invoiceNumber, invoiceDate, customerID, status, active) "
    "select i, date('2024-01-01', '+' || (i - 1001) || ' days') || ' 00:00:00', i % 80 + 1, "
    "case i % 3 when 0 then 'Open' when 1 then 'Paid' else 'Void' end, 'Yes' from n",
    "insert into tblInvoiceItems (invoiceNumber, itemID, description, comments, price, quantity, discount, "
    "primaryTax, status) select invoiceNumber, 'ITEM' || (invoiceNumber % 80 + 1), "
    "'Item ' || (invoiceNumber % 80 + 1), '', invoiceNumber % 97 + 0.125, invoiceNumber % 3 + 1, 0, 0.0725, "
    "case status when 'Void' then 'Void' else 'Open' end from tblInvoices where invoiceNumber > 1000",
    "insert into tblInvoiceItems (invoiceNumber, itemID, description, comments, price, quantity, discount, "
    "primaryTax, status) select invoiceNumber, null, 'Labour', '', 12.345, 2, 1, 0.06, 'Open' "
    "from tblInvoices where status = 'Open'",
    "insert into tblPayments (invoiceNumber, paymentAmount) "
    "select invoiceNumber, 100 from tblInvoices where status = 'Paid' and invoiceNumber > 1000",
    "with recursive n(i) as (select 1001 union all select i + 1 from n where i < 1080) "
    "insert into tblEstimates (estimateNumber, estimateDate, customerID, status, active) "
    "select i, date('2024-02-01', '+' || (i - 1001) || ' days') || ' 00:00:00', i % 80 + 1, "
    "case when i <= 1070 then 'Invoiced' else 'Open' end, 'Yes' from n",
    "insert into tblEstimateItems (estimateNumber, price, quantity, discount, primaryTax) "
    "select estimateNumber, estimateNumber % 89 + 0.333, 3, 0, 0.08 from tblEstimates "
    "where estimateNumber > 1000",
};

// Another company's books for the backup restored: fewer invoices, every customer renamed.
const QStringList kOtherBooks{
    "delete from tblInvoiceItems where invoiceNumber > 1100",
    "delete from tblInvoices where invoiceNumber > 1100",
    "update tblCustomers set companyName = 'Other ' || companyName",
    "delete from tblPurchaseOrderItems",
};

void restoreOtherCompany() {
    const QTemporaryDir backup;
    ASSERT_TRUE(QFile::copy(db::databaseFilePath(), backup.filePath("CobaltquillDatabase.rsd")));
    {
        db::Connection other;
        ASSERT_TRUE(other.connect(backup.filePath("CobaltquillDatabase.rsd")));
        for (const QString& statement : kOtherBooks) ASSERT_TRUE(other.execute(statement));
    }
    preferences::Restore restore(backup.path());
    platform::ApartWork work;
    ASSERT_EQ(restore.stage(work).fault, preferences::CopyFault::None);
    ASSERT_EQ(restore.swap([] {}).fault, preferences::CopyFault::None);
}

struct Change {
    const char* name;
    void (*made)();
};

void PrintTo(const Change& change, std::ostream* os) { *os << change.name; }

// Each as the program writes it: one commit.
const Change kChanges[] = {
    {"save",
     [] {
         commit({"insert into tblCustomers (customerID, companyName, active) values (81, 'Aardvark Ltd', 'Yes')",
                 "insert into tblInvoices (invoiceNumber, invoiceDate, customerID, status, active) "
                 "values (1241, '2024-09-01 00:00:00', 1, 'Open', 'Yes')",
                 "insert into tblInvoiceItems (invoiceNumber, itemID, description, price, quantity, discount, "
                 "primaryTax, status) values (1241, 'ITEM1', 'Item 1', 1000, 7, 0, 0.0725, 'Open')",
                 "insert into tblEstimates (estimateNumber, estimateDate, customerID, status, active) "
                 "values (1081, '2024-09-01 00:00:00', 1, 'Open', 'Yes')",
                 "insert into tblInventoryItems (itemID, itemName, unit, unitCost, unitPrice, active) "
                 "values ('AAA', 'Aardvark feed', 'each', 1, 2, 'Yes')"});
     }},
    {"payment",
     [] {
         commit({"insert into tblPayments (invoiceNumber, paymentAmount) values (1002, 500)",
                 "update tblInvoices set status = 'Paid' where invoiceNumber = 1002"});
     }},
    {"void",
     [] {
         commit({"update tblInvoices set status = 'Void' where invoiceNumber in (1005, 1039, 1240)",
                 "update tblInvoiceItems set status = 'Void' where invoiceNumber in (1005, 1039, 1240)"});
     }},
    {"rename", [] { commit({"update tblCustomers set companyName = 'Renamed Customer' where customerID = 1"}); }},
    {"stockCount",
     [] {
         commit({"insert into tblPurchaseOrderItems (poNumber, itemID, quantity, status) "
                 "values (-1001, 'ITEM1', 100, 'Filled')"});
     }},
    {"restore", restoreOtherCompany},
};

struct Report {
    void (*show)();
    const char* name;
    int totalColumn;  // the column the printed total adds; -1 for none
    bool printsEveryColumn = true;
};

const Report kReports[] = {
    {reports::showReportRegister, "reportRegister", 3},
    {reports::showReportOpenInvoices, "reportOpenInvoices", 3},
    {reports::showReportPaidInvoices, "reportPaidInvoices", 3},
    {reports::showReportVoidInvoices, "reportVoidInvoices", 3},
    {reports::showReportSalesTax, "reportSalesTax", 3},
    {reports::showReportStatement, "reportStatement", 4},
    {reports::showReportInStock, "reportInStock", -1},
    {reports::showReportInventoryMovement, "reportInventoryMovement", -1, false},
    {reports::showReportCustomerList, "reportCustomerList", -1},
    {reports::showReportCustomerByLocation, "reportCustomerByLocation", -1},
    {reports::showReportEstimateList, "reportEstimateList", 3},
    {reports::showReportInvoicedEstimates, "reportInvoicedEstimates", 3},
};

// The printed rows, each row's texts in the order drawn, and the printed total after its label.
struct Printed {
    QList<QStringList> rows;
    QString total;
    QStringList log;
};

Printed printed(const reports::ReportWindow* window, int cells) {
    platform::RecordingCanvas canvas;
    window->printOn(canvas);
    QMap<std::pair<int, double>, QStringList> lines;
    for (const platform::RecordingCanvas::Text& text : canvas.texts)
        if (text.y >= reports::kFirstRowY) lines[{text.page, text.y}] << text.text;
    Printed printout{{}, {}, canvas.log};
    for (const QStringList& line : std::as_const(lines)) {
        if (line.size() == cells)
            printout.rows << line;
        else if (line.size() == 2 && line.front().startsWith("Total"))
            printout.total = line.back();
    }
    return printout;
}

// What the window shows, every row scrolled to and drawn, its columns' widths, and what it prints.
struct Seen {
    QList<QStringList> rows;
    QString total;
    QList<int> widths;
    Printed printout;
};

class Books : public ReportsFixture {
protected:
    void SetUp() override {
        ReportsFixture::SetUp();
        commit(kBooks);
    }

    // Each report opened as a person opens it, with every row read: the statement of a customer
    // looked up, the movement of an item chosen, the customers of a city chosen.
    reports::ReportWindow* opened(const Report& report) {
        reports::ReportWindow* window = open(report.show, report.name);
        if (!window) return nullptr;
        if (qstrcmp(report.name, "reportStatement") == 0) {
            choose(window, "customer", "Customer 1");
            type(window, "txtBeginDate", "1/1/2020");
            type(window, "txtEndDate", "12/31/2030");
            click(window, "PushButton2");
        }
        if (qstrcmp(report.name, "reportInventoryMovement") == 0) choose(window, "inventoryProduct", "Item 1");
        if (qstrcmp(report.name, "reportCustomerByLocation") == 0) choose(window, "Location", "City 1");
        window->totalText();
        return window;
    }

    // Scrolled a screenful at a time, as a person reads it.
    static Seen seen(reports::ReportWindow* window) {
        platform::Listbox* list = window->reportList();
        const int screenful = std::max(1, list->viewport()->height() / std::max(1, list->sizeHintForRow(0)));
        for (int row = 0; row < list->listCount(); row += screenful) {
            list->scrollTo(list->model()->index(row, 0), QAbstractItemView::PositionAtTop);
            list->grab();
        }
        QCoreApplication::sendPostedEvents();  // the widths refitted to the rows
        QList<int> widths;
        for (int column = 0; column < list->columnCount(); ++column) widths << list->columnWidth(column);
        return {rows(window), window->totalText(), widths, printed(window, list->columnCount())};
    }
};

class ReportSnapshot : public Books, public ::testing::WithParamInterface<Change> {};

TEST_P(ReportSnapshot, ShowsAndPrintsItsOpeningWhateverTheBooksBecome) {
    std::vector<std::pair<const Report*, Seen>> openings;
    for (const Report& report : kReports) {
        reports::ReportWindow* window = opened(report);
        ASSERT_TRUE(window) << report.name;
        openings.emplace_back(&report, seen(window));
    }

    GetParam().made();
    ASSERT_TRUE(shown().isEmpty()) << shown().join(" | ").toStdString();

    for (const auto& [report, opening] : openings) {
        SCOPED_TRACE(report->name);
        reports::ReportWindow* window = open(report->show, report->name);
        ASSERT_TRUE(window);
        const Seen now = seen(window);
        EXPECT_EQ(now.rows, opening.rows);
        EXPECT_EQ(now.total, opening.total);
        EXPECT_EQ(now.widths, opening.widths);
        EXPECT_EQ(now.printout.log, opening.printout.log);
        if (report->printsEveryColumn) {
            EXPECT_EQ(now.printout.rows, now.rows);
        }
        if (report->totalColumn < 0) continue;
        platform::Decimal sum;
        for (const QStringList& row : now.printout.rows) sum += reports::shownAmount(row.value(report->totalColumn));
        EXPECT_EQ(now.printout.total, reports::amountText(sum));
    }
    // Rows enough that the long reports read most of theirs apart.
    EXPECT_GT(openings.front().second.rows.size(), 200);
}

INSTANTIATE_TEST_SUITE_P(Changes, ReportSnapshot, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// Print pressed while a long report reads its rows prints them all once they are read, the window
// answering meanwhile.
TEST_F(Books, PrintPressedWhileTheRowsAreReadPrintsThemAllOnceRead) {
    reports::ReportWindow* window = open(reports::showReportRegister, "reportRegister");
    ASSERT_TRUE(window);
    const QString pdf = testing_support::dataHome() + "/register.pdf";
    testing_support::recorder().printAnswers << pdf;
    click(window, "checkPrint");
    EXPECT_EQ(testing_support::recorder().offeredPages, 0);
    EXPECT_FALSE(QFile::exists(pdf));

    EXPECT_EQ(window->reportList()->listCount(), 240);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(testing_support::recorder().offeredPages, 8);
    EXPECT_EQ(testing_support::pdfPageCount(pdf), 8);
    EXPECT_TRUE(shown().isEmpty()) << shown().join(" | ").toStdString();
}

// A list of invoices, each with its status and its customer's name, whose source runs `atReading`
// as it begins its `at`th reading, counting the window's first rows as the first and each stretch
// of every row after them; the names are read by key with every row. Given the invoices' bounds,
// its rows are read in parts side by side.
class ReadingSourceWithAStep : public reports::ReadingSource {
public:
    ReadingSourceWithAStep(int at, std::function<void()> atReading, const char* keyBounds = nullptr)
        : ReadingSource(reports::kCustomerNames, keyBounds), at_(at), atReading_(std::move(atReading)) {}

    // Its readings begun so far.
    int readingsBegun() const { return readings_; }
    // The connections its rows were read through.
    std::size_t connectionsRead() const {
        const std::lock_guard lock(mutex_);
        return connections_.size();
    }

    reports::RowWindow read(db::Connection& connection, reports::RowKey first, reports::RowKey last, int most,
                            const reports::TextsByKey* repeated) const override {
        {
            const std::lock_guard lock(mutex_);
            connections_.insert(&connection);
        }
        if (++readings_ == at_) atReading_();
        reports::RowWindow window;
        std::vector<qint64> numbers;
        platform::Utf8Texts statuses;
        reports::RepeatedTexts customers(repeated);
        connection.forEachRow("select i.invoiceNumber, i.status, c.companyName, c.customerID from tblInvoices i "
                              "join tblCustomers c on c.customerID = i.customerID where i.invoiceNumber > 1000 and "
                              "i.invoiceNumber between ? and ? order by i.invoiceNumber limit ?",
                              {first.major, last.major, most}, [&](const db::RowReader& row) {
                                  numbers.push_back(row.key(0).value_or(0));
                                  window.keys.push_back({numbers.back(), 0});
                                  row.appendText(1, statuses);
                                  customers.append(row, 3, 2);
                              });
        window.columns.push_back(platform::ListColumn::ofKeys(std::move(numbers)));
        window.columns.push_back(platform::ListColumn::ofUtf8Texts(std::move(statuses)));
        window.columns.push_back(customers.take());
        return window;
    }

private:
    int at_;
    std::function<void()> atReading_;
    mutable std::atomic<int> readings_{0};
    mutable std::mutex mutex_;
    mutable std::set<const db::Connection*> connections_;
};

std::shared_ptr<const ReadingSourceWithAStep> stepping;

constexpr reports::PrintText kInvoiceHeadings[] = {{"Invoice", 25}, {"Status", 90}};
constexpr int kInvoiceSeparators[] = {80};
constexpr reports::RowStep kInvoiceSteps[] = {reports::cellAt(0, 25), reports::cellAt(1, 90)};
constexpr reports::PrintLayout kInvoicesPrint{{"Invoices", 200}, kInvoiceHeadings, kInvoiceSeparators, kInvoiceSteps};
constexpr auto kInvoicesControls = reports::totalledReportControls("Invoice\tStatus\tCustomer");
const reports::ReportDescriptor kInvoices{"reportInvoices", "Invoices", kInvoicesControls, "LL", kInvoicesPrint,
                                          nullptr, [](reports::ReportWindow& window) {
                                              window.showRowsOf({stepping});
                                          }};

// Invoices added to the books' 240, numbered from 2001.
void addInvoices(int more) {
    commit({QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                           "insert into tblInvoices (invoiceNumber, customerID, status, active) "
                           "select 2000 + i, 1, 'Open', 'Yes' from n")
                .arg(more)});
}

// The books as kBooks writes them, and `more` invoices.
void booksAgain(int more) {
    commit({"delete from tblInvoices where invoiceNumber > 1000", "delete from tblCustomers where customerID > 0"});
    commit(kBooks.mid(0, 1) + kBooks.mid(3, 1));
    if (more > 0) addInvoices(more);
}

using CommitWhileReading = Books;

// The window reads every row in the one read transaction its first rows began: a commit as any of
// its readings begins is not seen, and every row shows and prints the books as they stood as it
// opened.
TEST_F(CommitWhileReading, ShowsTheBooksAsTheyStoodAsItOpenedWhereverTheCommitCame) {
    const QStringList changeEveryRow{
        "update tblInvoices set status = 'Changed'", "update tblCustomers set companyName = 'Changed ' || companyName",
        "insert into tblInvoices (invoiceNumber, customerID, status, active) values (9999999, 1, 'Changed', 'Yes')"};
    const QStringList takeAllButTen{"delete from tblInvoices where invoiceNumber > 1010"};
    const struct {
        const char* where;
        int commitAt;
        QStringList change;
        int more;  // invoices added to the books' 240
    } cases[] = {
        {"as the first rows are read", 1, changeEveryRow, 0},
        {"as every row is read", 2, changeEveryRow, 0},
        {"between two stretches of rows", 3, changeEveryRow, 4000},
        {"as every row is read, most rows taken away", 2, takeAllButTen, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        booksAgain(c.more);
        stepping = std::make_shared<ReadingSourceWithAStep>(c.commitAt, [change = c.change] { commit(change); });
        reports::ReportWindow* window = reports::ReportWindow::instance(kInvoices);
        const QStringList numbers = column(window, 0);
        EXPECT_EQ(numbers.size(), 240 + c.more);
        EXPECT_EQ(numbers.value(numbers.size() - 1), c.more > 0 ? QString::number(2000 + c.more) : "1240");
        EXPECT_EQ(column(window, 1).count("Changed"), 0);
        EXPECT_TRUE(column(window, 2).filter("Changed").isEmpty());
        QList<QStringList> shownRows;
        for (const QStringList& row : rows(window)) shownRows << row.mid(0, 2);
        EXPECT_EQ(printed(window, 2).rows, shownRows);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    stepping.reset();
}

// Read in parts side by side, each on a connection of its own, every row is still of the moment
// the window opened at: a commit as any part's stretch begins is not seen. One that comes before
// the parts begin leaves every row read in one part, through the first rows' connection.
TEST_F(CommitWhileReading, ReadInPartsShowsTheBooksAsTheyStoodAsItOpened) {
    const struct {
        const char* where;
        int commitAt;
        std::size_t connections;
    } cases[] = {
        {"as the first rows are read, before the parts begin", 1, 1},
        {"as the first part begins", 2, 5},
        {"as a later stretch begins", 4, 5},
        {"as the last stretches begin", 7, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        booksAgain(0);
        // Numbered 2010 to 42000: five parts of their keys.
        commit({"with recursive n(i) as (select 1 union all select i + 1 from n where i < 4000) "
                "insert into tblInvoices (invoiceNumber, customerID, status, active) "
                "select 2000 + 10 * i, i % 80 + 1, 'Open', 'Yes' from n"});
        stepping = std::make_shared<ReadingSourceWithAStep>(
            c.commitAt,
            [] {
                commit({"update tblInvoices set status = 'Changed'",
                        "update tblCustomers set companyName = 'Changed ' || companyName",
                        "insert into tblInvoices (invoiceNumber, customerID, status, active) "
                        "values (41995, 1, 'Changed', 'Yes')"});
            },
            reports::kInvoiceNumberBounds);
        reports::ReportWindow* window = reports::ReportWindow::instance(kInvoices);
        const QStringList numbers = column(window, 0);
        ASSERT_EQ(numbers.size(), 4240);
        EXPECT_EQ(numbers.value(239), "1240");
        EXPECT_EQ(numbers.value(240), "2010");
        EXPECT_EQ(numbers.value(4239), "42000");
        EXPECT_EQ(column(window, 1).count("Changed"), 0);
        EXPECT_TRUE(column(window, 2).filter("Changed").isEmpty());
        EXPECT_EQ(stepping->connectionsRead(), c.connections);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    stepping.reset();
}

// Wherever a commit comes as any of the report's readings of the books begins, its first rows' or
// a part's, the window shows one moment: every row as the books stood before the commit, or every
// row as it left them. Parts that began their readings after the commit while the first rows were
// read before it are not read: every row is then read through the first rows' connection.
TEST_F(CommitWhileReading, ACommitAsAnyReadingBeginsLeavesOneMoment) {
    ASSERT_TRUE(db::commitCount());
    int afterTheFirstRows = 0;
    for (int at = 1; at <= 20; ++at) {
        SCOPED_TRACE("a commit as reading " + std::to_string(at) + " begins");
        booksAgain(0);
        commit({"with recursive n(i) as (select 1 union all select i + 1 from n where i < 4000) "
                "insert into tblInvoices (invoiceNumber, customerID, status, active) "
                "select 2000 + 10 * i, i % 80 + 1, 'Open', 'Yes' from n"});
        stepping = std::make_shared<ReadingSourceWithAStep>(0, [] {}, reports::kInvoiceNumberBounds);
        std::atomic<int> sourceReadingsAtCommit{-1};
        testing_support::StepAsReadingBegins step(at, [&] {
            sourceReadingsAtCommit = stepping->readingsBegun();
            commit({"update tblInvoices set status = 'Changed'",
                    "update tblCustomers set companyName = 'Changed ' || companyName",
                    "insert into tblInvoices (invoiceNumber, customerID, status, active) "
                    "values (41995, 1, 'Changed', 'Yes')"});
        });
        reports::ReportWindow* window = reports::ReportWindow::instance(kInvoices);
        const QStringList numbers = column(window, 0);
        const auto changed = column(window, 1).count("Changed");
        const auto renamed = column(window, 2).filter("Changed").size();
        if (changed == 0) {
            EXPECT_EQ(numbers.size(), 4240);
            EXPECT_EQ(renamed, 0);
        } else {
            EXPECT_EQ(numbers.size(), 4241);
            EXPECT_EQ(changed, numbers.size());
            EXPECT_EQ(renamed, numbers.size());
        }
        if (sourceReadingsAtCommit >= 1) {
            ++afterTheFirstRows;
            EXPECT_EQ(stepping->connectionsRead(), 1U);
        }
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Some came between the first rows and the parts' readings.
    EXPECT_GT(afterTheFirstRows, 0);
    stepping.reset();
}

// A reading holds no writer: while a long report's rows are read, a save in the program and
// another program's commit each go through at once, neither waiting for a lock; the report still
// shows the books as they stood as it opened.
TEST_F(CommitWhileReading, NoWriterWaitsOnTheReading) {
    booksAgain(4000);
    testing_support::ChildEnd other;
    bool saved = false;
    stepping = std::make_shared<ReadingSourceWithAStep>(3, [&] {
        db::Connection save;
        saved = save.connect() && save.execute("pragma busy_timeout = 0") &&
                db::inTransaction(save, [&] {
                    return save.execute("update tblInvoices set status = 'Changed' where invoiceNumber = 1001");
                });
        other = testing_support::runProgram(
            "sqlite3", {db::databaseFilePath(), "update tblInvoices set status = 'Changed' where invoiceNumber = 2001;"});
    });
    reports::ReportWindow* window = reports::ReportWindow::instance(kInvoices);
    EXPECT_EQ(column(window, 0).size(), 4240);
    EXPECT_TRUE(saved);
    EXPECT_TRUE(other.succeeded()) << other.errors.toStdString();
    EXPECT_EQ(column(window, 1).count("Changed"), 0);
    db::Connection books;
    ASSERT_TRUE(books.connect());
    EXPECT_EQ(books.scalarInteger("select count(*) from tblInvoices where status = 'Changed'"), 2);
    window->close();
    stepping.reset();
}

// What the program asks of the books while another of its connections holds the write lock (a
// report read at one moment, whether anything was committed, a backup) leaves that lock held:
// another program's write still finds the books locked until the program commits.
TEST_F(CommitWhileReading, LeavesTheProgramsWriteLockHeld) {
    db::Connection writer;
    ASSERT_TRUE(writer.connect());
    ASSERT_TRUE(writer.begin());
    ASSERT_TRUE(writer.execute("update tblInvoices set status = 'Open' where invoiceNumber = 1001"));
    const auto otherWrites = [] {
        return testing_support::runProgram(
            "sqlite3", {db::databaseFilePath(), "update tblInvoices set status = 'Void' where invoiceNumber = 1002;"});
    };
    const testing_support::ChildEnd before = otherWrites();
    EXPECT_FALSE(before.succeeded());

    stepping = std::make_shared<ReadingSourceWithAStep>(0, [] {});
    reports::ReportWindow* window = reports::ReportWindow::instance(kInvoices);
    EXPECT_EQ(column(window, 0).size(), 240);
    EXPECT_TRUE(db::commitCount());
    const QTemporaryDir backup;
    platform::ApartWork work;
    EXPECT_EQ(preferences::backupInto(backup.path(), work).fault, preferences::CopyFault::None);

    const testing_support::ChildEnd during = otherWrites();
    EXPECT_FALSE(during.succeeded());
    EXPECT_THAT(during.errors.toStdString(), testing::HasSubstr("locked"));
    ASSERT_TRUE(writer.commit());
    EXPECT_TRUE(otherWrites().succeeded());
    window->close();
    stepping.reset();
}

}  // namespace
}  // namespace reports_tests

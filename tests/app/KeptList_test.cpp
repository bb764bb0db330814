// A change written while a list's rows are still being read keeps that reading: the rows are
// read whole once, and what was written meanwhile is put in its place once they show, so the list
// shows what reading every row again would. A change to any row, or a commit of someone else's
// after it, has every row read again.
#include "Company.h"
#include "TestEnvironment.h"
#include "Waits.h"
#include "app/KeptList.h"
#include "platform/ErrorGuard.h"
#include <QTest>
#include <atomic>
#include <future>
#include <optional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using testing_support::execute;
using Rows = QList<QStringList>;  // each customer's key and name, in key order

// The active customers, in key order; only the one of `key` where given.
Rows activeCustomers(db::Connection& connection, std::optional<long long> key = std::nullopt) {
    const QVariant only = key ? QVariant(*key) : QVariant();
    Rows rows;
    for (db::RecordSet read = connection.select("select customerID, companyName from tblCustomers where customerID > 0 "
                                                "and active = 'Yes' and (? is null or customerID = ?) order by customerID",
                                                {only, only});
         !read.eof(); read.moveNext())
        rows.append({read.idxField(1).stringValue(), read.idxField(2).stringValue()});
    return rows;
}

// A gate the test opens once.
class Gate {
public:
    void open() {
        if (!std::exchange(opened_, true)) opens_.set_value();
    }
    std::shared_future<void> waited() const { return waited_; }

private:
    std::promise<void> opens_;
    std::shared_future<void> waited_ = opens_.get_future().share();
    bool opened_ = false;
};

// Every row read, each reading counted; the first one waits at a gate before it reads, and at
// another once it has read, and fails where asked.
class HeldReading {
public:
    ~HeldReading() {
        beforeRead.open();
        afterRead.open();
    }
    std::function<Rows(db::Connection&)> read() {
        return [begun = begun_, read = read_, before = beforeRead.waited(), after = afterRead.waited(),
                fails = failsFirst_](db::Connection& connection) {
            const bool first = begun->fetch_add(1) == 0;
            if (first) before.wait();
            Rows rows = activeCustomers(connection);
            ++*read;
            if (first) after.wait();
            if (first && fails->load()) throw std::runtime_error("the reading failed");
            return rows;
        };
    }
    int readings() const { return begun_->load(); }
    bool waitForRead(int count) const {
        return QTest::qWaitFor([this, count] { return read_->load() >= count; }, testing_support::kEventWaitMs);
    }
    bool waitForBegun(int count) const {
        return QTest::qWaitFor([this, count] { return begun_->load() >= count; }, testing_support::kEventWaitMs);
    }

    void failFirst() { failsFirst_->store(true); }

    Gate beforeRead;
    Gate afterRead;

private:
    std::shared_ptr<std::atomic<bool>> failsFirst_ = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<int>> begun_ = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<int>> read_ = std::make_shared<std::atomic<int>>(0);
};

class KeptList : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::createCompany();
        execute("with recursive n(i) as (select 1 union all select i + 1 from n where i < 40) "
                "insert into tblCustomers (customerID, companyName, active) select i, 'Customer ' || i, 'Yes' from n");
        list.setHeadings("Key\tName");
        testing_support::recorder().shown.clear();
    }

    // The customers `keys` read again and put in their place, those of them the list holds gone
    // first; each run counted.
    app::KeptList<Rows>::PlaceWritten placeWritten(QList<long long> keys) {
        return [this, keys](db::Connection& connection) {
            ++placed;
            for (int row = list.listCount() - 1; row >= 0; --row)
                if (keys.contains(list.cell(row, 0).toLongLong())) list.removeRow(row);
            for (long long key : keys)
                for (const QStringList& customer : activeCustomers(connection, key)) {
                    int row = 0;
                    while (row < list.listCount() && list.cell(row, 0).toLongLong() < key) ++row;
                    list.insertRow(row, customer);
                }
        };
    }

    // The rows shown, read without waiting for any.
    Rows shownRows() const {
        Rows rows;
        for (int row = 0; row < list.model()->rowCount(); ++row) rows.append({list.cell(row, 0), list.cell(row, 1)});
        return rows;
    }

    // What reading every row now shows.
    static Rows everyRow() {
        db::Connection connection;
        EXPECT_TRUE(connection.connect());
        return activeCustomers(connection);
    }

    bool waitForRows() const {
        return QTest::qWaitFor([this] { return list.model()->rowCount() > 0; }, testing_support::kEventWaitMs);
    }

    QObject window;
    platform::Listbox list;
    HeldReading reading;
    app::KeptList<Rows> kept{&window, [this] { return &list; }, reading.read(), [this](Rows rows) { list.addRows(rows); }};
    int placed = 0;
};

struct Meanwhile {
    const char* name;
    bool beforeTheFirstRead;  // the reading's first read comes after the commits, and sees them
    QStringList sql;
    QList<QList<long long>> written;  // each save's keys, one refresh each
};

void PrintTo(const Meanwhile& meanwhile, std::ostream* os) { *os << meanwhile.name; }

class WrittenWhileRead : public KeptList, public ::testing::WithParamInterface<Meanwhile> {};

const Meanwhile kMeanwhile[] = {
    {"AddedAfterTheRead", false, {"insert into tblCustomers (customerID, companyName, active) values (41, 'New', 'Yes')"}, {{41}}},
    {"AddedBeforeTheFirstRead", true, {"insert into tblCustomers (customerID, companyName, active) values (41, 'New', 'Yes')"}, {{41}}},
    {"RenamedBeforeTheFirstRead", true, {"update tblCustomers set companyName = 'Renamed' where customerID = 7"}, {{7}}},
    {"DeactivatedAfterTheRead", false, {"update tblCustomers set active = 'No' where customerID = 12"}, {{12}}},
    {"SeveralSaves", false,
     {"insert into tblCustomers (customerID, companyName, active) values (41, 'New', 'Yes')",
      "update tblCustomers set companyName = 'Renamed' where customerID = 3",
      "update tblCustomers set active = 'No' where customerID = 41",
      "insert into tblCustomers (customerID, companyName, active) values (42, 'Newer', 'Yes')"},
     {{41}, {3}, {41}, {42}}},
};

TEST_P(WrittenWhileRead, TheReadingIsKeptAndWhatWasWrittenPutInOnceTheRowsShow) {
    const Meanwhile& meanwhile = GetParam();
    list.show();
    kept.refresh({});
    if (!meanwhile.beforeTheFirstRead) reading.beforeRead.open();
    ASSERT_TRUE(meanwhile.beforeTheFirstRead ? reading.waitForBegun(1) : reading.waitForRead(1));
    for (qsizetype save = 0; save < meanwhile.sql.size(); ++save) {
        execute(meanwhile.sql[save]);
        kept.refresh(placeWritten(meanwhile.written[save]));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(list.model()->rowCount(), 0);
    EXPECT_EQ(placed, 0);

    reading.beforeRead.open();
    reading.afterRead.open();
    ASSERT_TRUE(waitForRows());
    EXPECT_EQ(shownRows(), everyRow());
    EXPECT_EQ(reading.readings(), 1);
    EXPECT_EQ(placed, meanwhile.sql.size());
    EXPECT_TRUE(testing_support::recorder().shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Saves, WrittenWhileRead, ::testing::ValuesIn(kMeanwhile),
                         [](const auto& info) { return std::string(info.param.name); });

// Read ahead before the list first shows, a save made before it shows: kept as well.
TEST_F(KeptList, RowsReadAheadAreKeptThroughASaveAndShowWithIt) {
    kept.refresh({});
    kept.readAhead();
    reading.beforeRead.open();
    reading.afterRead.open();
    ASSERT_TRUE(reading.waitForRead(1));
    execute("insert into tblCustomers (customerID, companyName, active) values (41, 'New', 'Yes')");
    kept.refresh(placeWritten({41}));
    list.show();
    ASSERT_TRUE(waitForRows());
    EXPECT_EQ(shownRows(), everyRow());
    EXPECT_EQ(reading.readings(), 1);
}

// A change to any row, or someone else's commit after the save, has every row read again.
class ReadAgain : public KeptList, public ::testing::WithParamInterface<bool> {};

TEST_P(ReadAgain, AChangeToAnyRowOrACommitAfterTheSaveReadsEveryRowAgain) {
    const bool anyRow = GetParam();
    list.show();
    kept.refresh({});
    reading.beforeRead.open();
    ASSERT_TRUE(reading.waitForRead(1));
    execute("insert into tblCustomers (customerID, companyName, active) values (41, 'New', 'Yes')");
    if (anyRow) {
        kept.refresh({});
    } else {
        kept.refresh(placeWritten({41}));
        execute("update tblCustomers set companyName = 'Elsewhere' where customerID = 1");
    }
    reading.afterRead.open();
    ASSERT_TRUE(waitForRows());
    EXPECT_EQ(shownRows(), everyRow());
    EXPECT_EQ(reading.readings(), 2);
}

INSTANTIATE_TEST_SUITE_P(Changes, ReadAgain, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "AnyRow" : "CommitElsewhere"); });

// A reading that fails is told as before; what was written meanwhile is not put into the empty
// list, and the next save reads every row again.
TEST_F(KeptList, AFailedReadingIsToldAndNothingIsPutIntoTheEmptyList) {
    reading.failFirst();
    list.show();
    kept.refresh({});
    reading.beforeRead.open();
    ASSERT_TRUE(reading.waitForRead(1));
    execute("insert into tblCustomers (customerID, companyName, active) values (41, 'New', 'Yes')");
    kept.refresh(placeWritten({41}));
    reading.afterRead.open();
    ASSERT_TRUE(QTest::qWaitFor([] { return !testing_support::recorder().shown.isEmpty(); }, testing_support::kEventWaitMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(testing_support::recorder().shown, QStringList{platform::kUnexpectedErrorText});
    EXPECT_EQ(list.model()->rowCount(), 0);
    EXPECT_EQ(placed, 0);

    execute("insert into tblCustomers (customerID, companyName, active) values (42, 'Newer', 'Yes')");
    kept.refresh(placeWritten({42}));
    ASSERT_TRUE(waitForRows());
    EXPECT_EQ(shownRows(), everyRow());
    EXPECT_EQ(reading.readings(), 2);
    EXPECT_EQ(placed, 0);
}

}  // namespace

// The look-up indexes: made with a new company, and made at start-up where a database lacks them,
// while the tables stay as they were created.
#include "Company.h"
#include "FakeMainWindow.h"
#include "app/Startup.h"
#include "db/LookupIndexes.h"
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

using testing_support::query;

// Works on its own copy of the list. It puts the expected names into the order the query returns,
// so the comparison does not depend on how lookupIndexNames() lists them.
QStringList sorted(QStringList names) {
    names.sort();
    return names;
}

// Reads every index in the database, not just the look-up ones, so an extra index fails the
// comparison just as a lacking one does.
QStringList indexesInDatabase() {
    QStringList names;
    for (const QVariant& name : query("select name from sqlite_master where type = 'index' order by name"))
        names << name.toString();
    return names;
}

QStringList tableStatements() {
    QStringList statements;
    for (const QVariant& sql : query("select sql from sqlite_master where type = 'table' order by name"))
        statements << sql.toString();
    return statements;
}

TEST(LookupIndexes, ComeWithANewCompany) {
    testing_support::createCompany();
    EXPECT_EQ(indexesInDatabase(), sorted(db::lookupIndexNames()));
}

TEST(LookupIndexes, StartUpMakesThoseADatabaseLacksAndLeavesTheTablesAlone) {
    testing_support::createCompany();
    // Taken before start-up: SQLite keeps each table's create statement as text, so a table
    // altered or made anew with different columns would show as a difference at the end.
    const QStringList tables = tableStatements();
    testing_support::execute("drop index idxPaymentsByInvoice");
    testing_support::execute("drop index idxInvoiceItemsByInvoice");

    app_testing::LinkedApplication application;
    app::startUp();
    QCoreApplication::processEvents();

    EXPECT_EQ(indexesInDatabase(), sorted(db::lookupIndexNames()));
    EXPECT_EQ(tableStatements(), tables);
}

}  // namespace

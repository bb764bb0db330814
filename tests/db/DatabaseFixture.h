#pragma once
// A data folder holding a database file with every table created and no rows.
#include "db/Database.h"
#include "db/Schema.h"
#include <QDir>
#include <gtest/gtest.h>

inline bool makeDataFolder() { return QDir().mkpath(db::dataFolderPath()); }

class SchemaDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(makeDataFolder());
        db::Connection creator;
        ASSERT_TRUE(creator.createDatabaseFile());
        for (const db::SchemaStatement& statement : db::schemaStatements())
            ASSERT_TRUE(creator.execute(statement.sql)) << creator.errorMessage().toStdString();
    }

    static std::unique_ptr<db::Connection> open() {
        auto connection = std::make_unique<db::Connection>();
        EXPECT_TRUE(connection->connect()) << connection->errorMessage().toStdString();
        return connection;
    }

    static void insert(db::Connection& connection, const QString& table,
                       const QVector<QPair<QString, QVariant>>& values) {
        db::Record record;
        for (const auto& [name, value] : values) record.set(name, value);
        ASSERT_TRUE(connection.insertRecord(table, record)) << connection.errorMessage().toStdString();
    }

    // Counted through a connection of its own, as another operation would see the file.
    static long long count(const QString& sql, const QVariantList& parameters = {}) {
        db::Connection reader;
        EXPECT_TRUE(reader.connect());
        return reader.select(sql, parameters).rowCount();
    }
};

#pragma once
// A company made by the real first-run code, and SQL on its database file through a
// connection of the test's own.
#include "db/Database.h"
#include <QVariantList>

namespace testing_support {

// Every starting number 1001, every other field of the business form empty. Asserts that the
// creation succeeded; its own message is forgotten.
void createCompany();

db::RecordSet records(const QString& sql, const QVariantList& parameters = {});
// The first column of every row.
QVariantList query(const QString& sql, const QVariantList& parameters = {});
// The first column of the first row; invalid without rows.
QVariant scalar(const QString& sql, const QVariantList& parameters = {});
void execute(const QString& sql, const QVariantList& parameters = {});

}  // namespace testing_support

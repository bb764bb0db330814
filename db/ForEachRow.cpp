#include "db/Database.h"
#include "db/Statement.h"
#include <stdexcept>

namespace db {

Field RowReader::field(int position) const { return Field(statement_.value(position)); }

void Connection::forEachRow(const QString& sql, const QVariantList& parameters,
                            const std::function<void(const RowReader&)>& row) {
    if (!db_) {
        fail(QStringLiteral("not connected"));
        throw std::runtime_error("select without a database connection");
    }
    Statement statement(db_, sql);
    const RowReader reader(statement);
    if (!statement.ok() || !statement.bind(parameters) || !statement.run([&] { row(reader); })) {
        fail(statement.errorText());
        throw std::runtime_error(("select failed: " + errorMessage_ + " in: " + sql).toStdString());
    }
}

}  // namespace db

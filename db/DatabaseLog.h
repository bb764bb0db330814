#pragma once
// The database's log: every failure, with the database's own text, before any caller reports it
// to the user; and the text of the last system error, for the failures of its file.
#include <QLoggingCategory>
#include <QString>

namespace db {

Q_DECLARE_LOGGING_CATEGORY(lcDatabase)

QString systemError();

}  // namespace db

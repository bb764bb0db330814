#include "reports/ReadingSource.h"
#include "db/Database.h"
#include <stdexcept>

namespace reports {

ReadingSource::ReadingSource() : path_(db::databaseFilePath().toStdString()) {}

platform::RowWindow ReadingSource::rowsBetween(platform::RowKey first, platform::RowKey last, int most) const {
    db::Connection connection;
    if (!connection.connectForReading(QString::fromStdString(path_)))
        throw std::runtime_error(("cannot read the database: " + connection.errorMessage()).toStdString());
    return read(connection, first, last, most);
}

}  // namespace reports

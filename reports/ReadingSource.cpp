#include "reports/ReadingSource.h"
#include "db/Database.h"
#include "db/ReadingApart.h"
#include <stdexcept>

namespace reports {

ReadingSource::ReadingSource() : path_(db::databaseFilePath().toStdString()) {}

platform::RowWindow ReadingSource::rowsBetween(platform::RowKey first, platform::RowKey last, int most) const {
    db::Connection connection;
    if (!connection.connectForReading(QString::fromStdString(path_)))
        throw std::runtime_error(("cannot read the database: " + connection.errorMessage()).toStdString());
    return read(connection, first, last, most);
}

platform::RowWindow ReadingSource::readColumn(db::Connection& connection, platform::RowKey first,
                                             platform::RowKey last, int column) const {
    platform::RowWindow rows = read(connection, first, last, -1);
    platform::ListColumn kept = std::move(rows.columns.at(std::size_t(column)));
    rows.columns = {std::move(kept)};
    return rows;
}

std::future<platform::RowWindow> ReadingSource::rowsBetweenApart(platform::RowKey first, platform::RowKey last) const {
    return db::readApart([source = shared_from_this(), first, last](db::Connection& connection) {
        return source->read(connection, first, last, -1);
    });
}

}  // namespace reports

#pragma once
// A page's list read apart once the main window has painted, ahead of the first showing of its
// page, so that the window shows without waiting for it and the page shows at once: the page takes
// it then, waiting for it if it is not in yet. A reading that anything was committed after, or a
// change to the rows drops, is not taken: the page reads its rows as they stand.
#include "db/ChangeCounter.h"
#include "db/ReadingLater.h"
#include <functional>
#include <optional>
#include <utility>

namespace app {

template <class Rows> class ReadAhead {
public:
    void start(QObject* context, std::function<Rows(db::Connection&)> read) {
        read_.reset();
        reading_ = db::ReadingLater<Read>(
            context,
            [read = std::move(read), path = db::databaseFilePath().toStdString()](db::Connection& connection,
                                                                                  const std::atomic<bool>&) {
                // Counted before the reading: a commit during it tells as one after.
                const std::optional<quint32> counted = db::changeCounter(QString::fromStdString(path));
                return Read{counted, read(connection)};
            },
            [this](Read read) { read_ = std::move(read); });
    }
    // What was read ahead, once, while nothing was committed since; nothing otherwise.
    std::optional<Rows> take() {
        reading_.finish();
        std::optional<Read> read = std::exchange(read_, std::nullopt);
        if (!read || !read->counted || read->counted != db::changeCounter(db::databaseFilePath())) return std::nullopt;
        return std::move(read->rows);
    }
    void drop() {
        reading_.stop();
        read_.reset();
    }

private:
    struct Read {
        std::optional<quint32> counted;
        Rows rows;
    };
    db::ReadingLater<Read> reading_;
    std::optional<Read> read_;
};

}  // namespace app

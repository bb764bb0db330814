#pragma once
// A reading of the database on a reading thread (ReadingThreads.h), with a connection of its own
// for reading, for a long pass that can run beside the caller's work. It reads what is committed.
// The future throws std::runtime_error when the file cannot be opened, and whatever `read` throws.
#include "db/Database.h"
#include "db/ReadingThreads.h"
#include <exception>
#include <future>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace db {

// Runs `work()` on a reading thread; the future holds what it returns or throws. `afterwards`,
// when given, runs on the reading thread once the future is ready.
template <class Work> auto runApart(Work work, std::function<void()> afterwards = {}) {
    using Result = std::invoke_result_t<Work&>;
    auto promise = std::make_shared<std::promise<Result>>();
    std::future<Result> result = promise->get_future();
    runOnReadingThread([promise, work = std::move(work), afterwards = std::move(afterwards)]() -> std::function<void()> {
        try {
            auto value = std::make_shared<Result>(work());
            return [promise, value, afterwards] {
                promise->set_value(std::move(*value));
                if (afterwards) afterwards();
            };
        } catch (...) {
            return [promise, thrown = std::current_exception(), afterwards] {
                promise->set_exception(thrown);
                if (afterwards) afterwards();
            };
        }
    });
    return result;
}

// `read(connection)` through a connection of its own for reading, on a reading thread.
template <class Read> auto readApart(Read read, std::function<void()> afterwards = {}) {
    return runApart(
        [path = databaseFilePath(), read = std::move(read)] {
            Connection connection;
            // A reading passes over an index once and needs few pages at a time. Its pages are
            // freed onto the top of its thread's heap, which the C library keeps rather than gives
            // back; at the engine's default cache of 2 MiB, the reports left some 5 MiB more with
            // the reading threads.
            if (!connection.connectForReading(path) || !connection.execute(QStringLiteral("pragma cache_size = -256")))
                throw std::runtime_error(("cannot read the database: " + connection.errorMessage()).toStdString());
            return read(connection);
        },
        std::move(afterwards));
}

}  // namespace db

#pragma once
// A reading of the database on a reading thread (ReadingThreads.h), with a read-only connection of
// its own, for a long pass that can run beside the caller's work. It reads what is committed. The
// future throws std::runtime_error when the file cannot be opened, and whatever `read` throws.
#include "db/Database.h"
#include "db/ReadingThreads.h"
#include <exception>
#include <future>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace db {

// `afterwards`, when given, runs on the reading thread once the future is ready.
template <class Read> auto readApart(Read read, std::function<void()> afterwards = {}) {
    using Result = std::invoke_result_t<Read&, Connection&>;
    auto promise = std::make_shared<std::promise<Result>>();
    std::future<Result> result = promise->get_future();
    runOnReadingThread([promise, path = databaseFilePath(), read = std::move(read),
                        afterwards = std::move(afterwards)]() -> std::function<void()> {
        try {
            Connection connection;
            // A reading passes over an index once and needs few pages at a time. Its pages are
            // freed onto the top of its thread's heap, which the C library keeps rather than gives
            // back; at the engine's default cache of 2 MiB, the reports left some 5 MiB more with
            // the reading threads.
            if (!connection.connectForReading(path) || !connection.execute(QStringLiteral("pragma cache_size = -256")))
                throw std::runtime_error(("cannot read the database: " + connection.errorMessage()).toStdString());
            auto value = std::make_shared<Result>(read(connection));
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

}  // namespace db

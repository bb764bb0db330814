#pragma once
// A reading of the database started on a thread of its own, with a read-only connection of its
// own, while the event thread does other work: the main window's longest lists are read while
// the window is built. Nothing writes in between, so what it read is what a reading on the event
// thread would read when it is taken.
#include "db/Database.h"
#include <exception>
#include <functional>
#include <future>
#include <optional>

namespace app {

template <class Result> class EarlyReading {
public:
    explicit EarlyReading(std::function<Result(db::Connection&)> read)
        : reading_(std::async(std::launch::async, [path = db::databaseFilePath(), read = std::move(read)] {
              db::Connection connection;
              std::optional<Result> result;
              if (!connection.connectForReading(path)) return result;
              try {
                  result = read(connection);
              } catch (const std::exception&) {
                  // Read again where it is needed, which reports the failure.
              }
              return result;
          })) {}

    // What was read, once; nothing when the reading failed: the caller reads as it would without.
    std::optional<Result> take() { return reading_.valid() ? reading_.get() : std::nullopt; }

private:
    std::future<std::optional<Result>> reading_;
};

}  // namespace app

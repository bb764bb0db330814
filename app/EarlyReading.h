#pragma once
// A reading of the database started on a thread of its own while the event thread does other
// work: the main window's longest lists are read while the window is built. Nothing writes in
// between, so what it read is what a reading on the event thread would read when it is taken.
#include "db/ReadingApart.h"
#include <exception>
#include <functional>
#include <future>
#include <optional>

namespace app {

template <class Result> class EarlyReading {
public:
    explicit EarlyReading(std::function<Result(db::Connection&)> read) : reading_(db::readApart(std::move(read))) {}

    // What was read, once; nothing when the reading failed: the caller reads again as it would
    // without, which reports the failure.
    std::optional<Result> take() {
        if (!reading_.valid()) return std::nullopt;
        try {
            return reading_.get();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

private:
    std::future<Result> reading_;
};

}  // namespace app

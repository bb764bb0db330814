#pragma once
// Rows read apart from the moment a window opens, for when it first needs them (a pop-up's
// entries): the window opens without waiting, and takes them then, waiting only for what is not
// in yet.
#include "db/ReadingApart.h"
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace app {

// What `read` reads, once; nothing when the reading failed.
template <class Rows> std::function<std::optional<Rows>()> readApartForLater(std::function<Rows(db::Connection&)> read) {
    auto reading = std::make_shared<std::future<Rows>>(db::readApart(std::move(read)));
    return [reading]() -> std::optional<Rows> {
        if (!reading->valid()) return std::nullopt;
        try {
            return reading->get();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
}

}  // namespace app

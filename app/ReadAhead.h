#pragma once
// A page's list read apart: ahead of the first showing of its page, once the main window has
// painted and its turn has come, or at once as the page shows. The window never waits for it: the
// page shows at once, and its list once the rows are handed back. Rows that anything was committed
// after since they were asked for are not shown: they are read again, as they stand then, unless
// the one who committed puts in what it wrote itself (keepDespiteCommits).
#include "app/ReadingTurns.h"
#include "db/Database.h"
#include "db/OpenBooks.h"
#include "db/ReadingLater.h"
#include "platform/ErrorGuard.h"
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace app {

template <class Rows> class ReadAhead {
public:
    ReadAhead() = default;
    ~ReadAhead() { drop(); }
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // Reads every row apart when its turn comes (ReadingTurns.h), unless a reading is out, in or
    // queued already.
    void start(QObject* context, std::function<Rows(db::Connection&)> read) {
        if (reading_.waiting() || rows_ || queued_) return;
        context_ = context;
        read_ = std::move(read);
        queued_ = true;
        ReadingTurns::ofWindowThread().queue(this, [this] {
            queued_ = false;
            readAgain();
        });
    }
    // `show` takes the rows once they are read, at once when they are in already; when the
    // reading fails, nothing, and the user is told why, once. Rows no longer current are read
    // again first.
    void showWhenRead(std::function<void(Rows)> show) {
        show_ = std::move(show);
        // Awaited, it waits for no turn.
        if (std::exchange(queued_, false)) {
            ReadingTurns::ofWindowThread().withdraw(this);
            readAgain();
        }
        showWhatCame();
    }
    // The rows are still to be shown.
    bool awaited() const { return bool(show_); }
    // A reading is out, or its rows are in and not shown yet.
    bool underway() const { return reading_.waiting() || rows_.has_value(); }
    // The commits made up to now are the caller's own, which it puts in itself once the rows are
    // shown: rows read or being read are shown all the same, and only a commit after now has them
    // read again; a reading still queued reads after them anyway. False, nothing kept, where no
    // reading is underway or queued.
    bool keepDespiteCommits() {
        if (!underway()) return queued_;
        counted_ = db::commitCount();
        return true;
    }
    // For code that needs the rows now: waits for them, and shows them.
    void finish() {
        while (show_ && reading_.waiting()) reading_.finish();
    }
    // No reading out, none kept, none awaited.
    void drop() {
        if (std::exchange(queued_, false)) ReadingTurns::ofWindowThread().withdraw(this);
        reading_.stop();
        endTurn();
        rows_.reset();
        show_ = {};
    }

private:
    void readAgain() {
        rows_.reset();
        // Counted before the reading is asked for: a commit during it tells as one after.
        counted_ = db::commitCount();
        if (!std::exchange(out_, true)) ReadingTurns::ofWindowThread().began();
        reading_ = db::ReadingLater<Rows>(
            context_, [read = read_](db::Connection& connection, const std::atomic<bool>&) { return read(connection); },
            [this](Rows rows) {
                rows_ = std::move(rows);
                endTurn();
                showWhatCame();
            },
            [this](std::exception_ptr failure) {
                endTurn();
                // Told where the page waits for its rows; a reading ahead is read again as it shows.
                if (std::exchange(show_, {})) platform::guarded([failure] { std::rethrow_exception(failure); });
            });
    }
    void showWhatCame() {
        if (!show_ || !rows_) return;
        // Where the books cannot be opened now as then, nothing tells of a commit.
        if (counted_ != db::commitCount()) {
            readAgain();
            return;
        }
        std::optional<Rows> rows = std::exchange(rows_, std::nullopt);
        std::exchange(show_, {})(std::move(*rows));
    }

    void endTurn() {
        if (std::exchange(out_, false)) ReadingTurns::ofWindowThread().ended();
    }

    QObject* context_ = nullptr;
    std::function<Rows(db::Connection&)> read_;
    db::ReadingLater<Rows> reading_;
    std::optional<db::CommitCount> counted_;  // as the reading out was asked for
    std::optional<Rows> rows_;                // read, and not shown yet
    std::function<void(Rows)> show_;
    bool queued_ = false;  // waiting for its turn
    bool out_ = false;     // read now, its turn taken
};

}  // namespace app

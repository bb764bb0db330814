#pragma once
// A page's list kept as it was read: every row read apart once the list first shows (or ahead,
// app/ReadAhead.h) and shown as soon as it is in, and after that only the rows a change wrote,
// read again and put in their place. A change written while the rows are still being read keeps
// that reading: what it wrote is put in the same way once the rows are shown. Each refresh
// connects first, so that a database gone is told by the step that met it, and the list then
// shows empty.
#include "app/ConnectOrReport.h"
#include "app/ReadAhead.h"
#include "platform/ErrorGuard.h"
#include "platform/controls/Controls.h"
#include <functional>
#include <utility>
#include <vector>

namespace app {

template <class Rows> class KeptList {
public:
    // Reads the rows written again and puts them in their place, first taking away any row of
    // theirs the list holds: run once more, it leaves the list as it was.
    using PlaceWritten = std::function<void(db::Connection&)>;

    // `read` reads every row, on a reading thread; `show` fills the list with them.
    KeptList(QObject* context, std::function<platform::Listbox*()> list, std::function<Rows(db::Connection&)> read,
             std::function<void(Rows)> show)
        : context_(context), list_(std::move(list)), read_(std::move(read)), show_(std::move(show)) {}

    // `placeWritten` puts the rows written in their place: now where the list is filled, or once
    // the rows being read are shown. Nothing when any row may have changed, which reads them all
    // once the list shows.
    void refresh(PlaceWritten placeWritten) {
        platform::Listbox* list = list_();
        auto connection = connectOrReport(kConnectIssue);
        if (!connection) {
            forgetReading();
            list->deleteAllRows();
            filled_ = false;
            return;
        }
        // Rows still to come are not read again for a change whose rows are put in once they show.
        const bool rowsToCome = list->fillWaiting() || !filled_;
        if (placeWritten && rowsToCome && ahead_.keepDespiteCommits()) {
            writtenMeanwhile_.push_back(std::move(placeWritten));
            return;
        }
        forgetReading();
        if (list->fillWaiting()) return;
        if (!placeWritten || !filled_) {
            connection.reset();
            list->fillWhenNeeded([this] { platform::guarded([this] { fill(); }); });
            return;
        }
        placeWritten(*connection);
    }
    // Starts reading every row apart, for when the list first shows.
    void readAhead() {
        if (list_()->fillWaiting()) ahead_.start(context_, read_);
    }

private:
    void fill() {
        platform::Listbox* list = list_();
        list->deleteAllRows();
        filled_ = false;
        // A reading that begins now sees every change written so far.
        if (!ahead_.underway()) writtenMeanwhile_.clear();
        ahead_.start(context_, read_);
        ahead_.showWhenRead([this](Rows rows) {
            list_()->awaitRows({});
            show_(std::move(rows));
            filled_ = true;
            placeWrittenMeanwhile();
        });
        if (ahead_.awaited()) list->awaitRows([this] { ahead_.finish(); });
    }
    // In the order they were written, each failure told on its own as a refresh tells it.
    void placeWrittenMeanwhile() {
        if (writtenMeanwhile_.empty()) return;
        const std::vector<PlaceWritten> steps = std::exchange(writtenMeanwhile_, {});
        auto connection = connectOrReport(kConnectIssue);
        if (!connection) {
            list_()->deleteAllRows();
            filled_ = false;
            return;
        }
        for (const PlaceWritten& step : steps) platform::guarded([&] { step(*connection); });
    }
    void forgetReading() {
        ahead_.drop();
        writtenMeanwhile_.clear();
    }

    QObject* context_;
    std::function<platform::Listbox*()> list_;
    std::function<Rows(db::Connection&)> read_;
    std::function<void(Rows)> show_;
    ReadAhead<Rows> ahead_;
    bool filled_ = false;                        // the list holds every row read, and those written since
    std::vector<PlaceWritten> writtenMeanwhile_;  // while the rows underway were read
};

}  // namespace app

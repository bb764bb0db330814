#pragma once
// A page's list kept as it was read: every row read apart once the list first shows (or ahead,
// app/ReadAhead.h) and shown as soon as it is in, and after that only the rows a change wrote,
// read again and put in their place. Each refresh connects first, so that a database gone is told
// by the step that met it, and the list then shows empty.
#include "app/ConnectOrReport.h"
#include "app/ReadAhead.h"
#include "platform/ErrorGuard.h"
#include "platform/controls/Controls.h"
#include <functional>

namespace app {

template <class Rows> class KeptList {
public:
    // `read` reads every row, on a reading thread; `show` fills the list with them.
    KeptList(QObject* context, std::function<platform::Listbox*()> list, std::function<Rows(db::Connection&)> read,
             std::function<void(Rows)> show)
        : context_(context), list_(std::move(list)), read_(std::move(read)), show_(std::move(show)) {}

    // `placeWritten` reads the rows written again and puts them in their place; nothing when any
    // row may have changed, which reads them all once the list shows.
    void refresh(const std::function<void(db::Connection&)>& placeWritten) {
        ahead_.drop();
        platform::Listbox* list = list_();
        auto connection = connectOrReport(kConnectIssue);
        if (!connection) {
            list->deleteAllRows();
            filled_ = false;
            return;
        }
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
        ahead_.start(context_, read_);
        ahead_.showWhenRead([this](Rows rows) {
            list_()->awaitRows({});
            show_(std::move(rows));
            filled_ = true;
        });
        if (ahead_.awaited()) list->awaitRows([this] { ahead_.finish(); });
    }

    QObject* context_;
    std::function<platform::Listbox*()> list_;
    std::function<Rows(db::Connection&)> read_;
    std::function<void(Rows)> show_;
    ReadAhead<Rows> ahead_;
    bool filled_ = false;  // the list holds every row read, and those written since
};

}  // namespace app

#pragma once
// The longest time the GUI thread's event loop stays busy at a time, while the probe lives: a
// timer of no interval fires whenever the loop turns, and the longest gap between two turns (or
// from the probe's start or to its end) is the longest time it was held.
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

namespace bench {

class BusyProbe {
public:
    BusyProbe() {
        QObject::connect(&turns_, &QTimer::timeout, [this] { turn(); });
        clock_.start();
        turns_.start(0);
    }
    double longestMilliseconds() {
        turn();
        return double(longest_) / 1e6;
    }

private:
    void turn() {
        const qint64 now = clock_.nsecsElapsed();
        longest_ = std::max(longest_, now - last_);
        last_ = now;
    }
    QTimer turns_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

}  // namespace bench

#pragma once
// The user's actions on the busy decade, each done through the real windows as a person does
// it, beside the bare statements it needs.
#include "BareQueries.h"
#include <QString>
#include <QVector>
#include <functional>
#include <map>
#include <string>

namespace mainwindow {
class MainWindow;
}

namespace bench {

struct TimedAction {
    QString name;
    int repetitions = 5;
    std::function<void()> prepare;  // untimed, before each run: what a person does beforehand
    std::function<void()> run;      // timed: the gesture, and the events it leaves, painted
    std::function<BareQueries()> bare;  // the statements the run needs, for the run just done
    std::function<void()> tidy;     // untimed, after each run
    double ratioLimit = 2;          // the largest ratio to the bare statements that meets the target
    // Further figures of the runs done, by counter name (TableReporter.h); none for most actions.
    std::function<std::map<std::string, double>()> figures = {};
    // Set: the yardstick instead of the statements, in seconds, for the run just done.
    std::function<double()> floor = {};
    // Set: a line printed under the table once every run is done.
    std::function<std::string()> note = {};
    // Set: the seconds of the run just done that waited for the person (a dialog answered), left
    // out of its time.
    std::function<double()> answering = {};
    // Set: untimed, once after the last run's tidy.
    std::function<void()> afterRuns = {};
};

// What start-up reads: every page of the main window.
BareQueries startupQueries();

// Needs the open main window of this process, on the busy decade, and a connection beside it.
// `printFolder`: where the person keeps the printouts, which the caller removes.
QVector<TimedAction> busyDecadeActions(mainwindow::MainWindow& window, BareDatabase& database,
                                       const QString& printFolder);

// Handles what the last gesture posted, paints included.
void settle();

}  // namespace bench

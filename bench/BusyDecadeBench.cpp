// The user's actions timed on the busy decade, through the real windows offscreen, each beside
// the bare SQLite statements it needs. Works on a copy of the database it is given.
// Run: build/bench/busy_decade_bench --database=<CobaltquillDatabase.rsd> [--repetitions=N]
//      [benchmark options]
// (scripts/bench.sh generates the database once and runs it).
#include "BareQueries.h"
#include "BusyDecade.h"
#include "BusyDecadeActions.h"
#include "OffscreenNotices.h"
#include "StartupProbe.h"
#include "TableReporter.h"
#include "app/Startup.h"
#include "db/Database.h"
#include "mainwindow/ApplicationWiring.h"
#include "mainwindow/MainWindow.h"
#include "platform/ErrorGuard.h"
#include "platform/Messages.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr double kStartupLimitMs = 500;
constexpr double kActionLimitMs = 100;
// Start-up on the longest lists against start-up on a new company.
constexpr double kLongListsRatioLimit = 1.3;

// The value of "--name=value", taken out of the arguments that Google Benchmark reads.
QString takeArgument(int& argc, char** argv, const char* prefix) {
    QString value;
    int kept = 1;
    for (int index = 1; index < argc; ++index) {
        if (std::strncmp(argv[index], prefix, std::strlen(prefix)) == 0)
            value = QFile::decodeName(argv[index] + std::strlen(prefix));
        else
            argv[kept++] = argv[index];
    }
    argc = kept;
    return value;
}

// Every benchmark's runs, when "--repetitions=N" asks for another number than its own.
int repetitionsOverride = 0;
int repetitions(int own) { return repetitionsOverride > 0 ? repetitionsOverride : own; }

// `home` as $XDG_CONFIG_HOME, for this process's connections and what it starts.
void useHome(const QTemporaryDir& home) {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
}

// A data folder of its own in `home`, holding a copy of `database`.
void installCopy(const QString& database, const QTemporaryDir& home) {
    useHome(home);
    const QString folder = db::dataFolderPath();
    if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
        !QFile::copy(database, db::databaseFilePath()) ||
        !QFile::setPermissions(db::databaseFilePath(), QFile::ReadOwner | QFile::WriteOwner))
        qFatal("cannot copy %s", qPrintable(database));
    // On the disk before the first action: its first commit would otherwise write the whole copy.
    QFile copy(db::databaseFilePath());
    if (!copy.open(QIODevice::ReadOnly) || fsync(copy.handle()) != 0) qFatal("cannot sync %s", qPrintable(copy.fileName()));
}

// A company of `size` in `home`, made by the program's own first run.
void writeCompany(const QTemporaryDir& home, const bench::BusyDecadeSize& size) {
    useHome(home);
    bench::writeBusyDecade(1, size);
}

// `ratioLimit` 0: the ratio to the yardstick is not judged.
void setCounters(benchmark::State& state, double yardstickSeconds, double limitMs, double ratioLimit) {
    state.counters[bench::kBareCounter] = yardstickSeconds * 1000;
    state.counters[bench::kLimitCounter] = limitMs;
    state.counters[bench::kRatioLimitCounter] = ratioLimit;
}

void registerStartup(const QString& executable, const QString& home, bench::BareDatabase& database) {
    benchmark::RegisterBenchmark("Start-up to a usable main window", [executable, home, &database](benchmark::State& state) {
        double bare = 0;
        for (auto _ : state) {
            state.SetIterationTime(bench::timeStartup(executable, home).seconds);
            bare += database.time(bench::startupQueries());
        }
        setCounters(state, bare / static_cast<double>(state.iterations()), kStartupLimitMs, 0);
    })
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(repetitions(5))
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}

// Side by side, one after the other in each run: start-up on the longest lists, and start-up on
// a new company as its yardstick.
void registerLongListsStartup(const QString& executable, const QString& longLists, const QString& newCompany) {
    benchmark::RegisterBenchmark(
        "Start-up with 20,000 customers and 10,000 items, against a new company",
        [executable, longLists, newCompany](benchmark::State& state) {
            double yardstick = 0;
            for (auto _ : state) {
                state.SetIterationTime(bench::timeStartup(executable, longLists).seconds);
                yardstick += bench::timeStartup(executable, newCompany).seconds;
            }
            setCounters(state, yardstick / static_cast<double>(state.iterations()), kStartupLimitMs,
                        kLongListsRatioLimit);
        })
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(repetitions(7))
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}

// The Inventory tab's list: its items, and the stock of each from the filled and the invoiced lines.
bench::BareQueries inventoryListQueries() {
    return {{"select itemID, itemName, itemDescription, unit, unitCost, unitPrice, lineID from tblInventoryItems "
             "where itemID <> 'Select Item...' and active = 'Yes' order by lineID",
             {}},
            {"select itemID, exactSum(quantity) from tblPurchaseOrderItems where status = 'Filled' and itemID is not null "
             "group by itemID",
             {}},
            {"select itemID, exactSum(quantity) from tblInvoiceItems where status <> 'Void' and itemID is not null "
             "group by itemID",
             {}}};
}

// A new start each run, the tab clicked the moment the main window shows; the note tells how long
// the window's event loop was held at the most meanwhile.
void registerInventoryClick(const QString& executable, const QString& home, bench::BareDatabase& database,
                            bench::TableReporter& reporter) {
    auto longestBusy = std::make_shared<std::vector<double>>();
    benchmark::RegisterBenchmark(
        "Inventory: the tab clicked the moment the main window shows, until its rows show",
        [executable, home, &database, longestBusy](benchmark::State& state) {
            double bare = 0;
            for (auto _ : state) {
                const bench::StartupRun run = bench::timeStartup(executable, home, bench::ProbeEnd::InventoryClicked);
                state.SetIterationTime(run.clickToRowsMs / 1000);
                longestBusy->push_back(run.longestBusyMs);
                bare += database.time(inventoryListQueries());
            }
            setCounters(state, bare / static_cast<double>(state.iterations()), kActionLimitMs, 0);
        })
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(repetitions(5))
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
    reporter.addNote([longestBusy] {
        std::vector<double> runs = *longestBusy;
        if (runs.empty()) return std::string();
        std::sort(runs.begin(), runs.end());
        return "Inventory tab clicked the moment the main window shows: the window busy at most " +
               std::to_string(std::lround(runs[runs.size() / 2])) + " ms at a time (median of " +
               std::to_string(runs.size()) + " runs, at most " + std::to_string(std::lround(runs.back())) + " ms).";
    });
}

// What the actions showed, on standard error: a refusal there means an action did not do its work.
void reportMessages(const std::string& action, platform::RecordingMessages& messages) {
    if (messages.shown.isEmpty()) return;
    std::fprintf(stderr, "%s showed: %s\n", action.c_str(), qPrintable(messages.shown.join(QStringLiteral(" | "))));
    messages.shown.clear();
}

void registerAction(const bench::TimedAction& action, bench::BareDatabase& database,
                    platform::RecordingMessages& messages) {
    const std::string name = action.name.toStdString();
    const int runs = repetitions(action.repetitions);
    auto done = std::make_shared<int>(0);
    benchmark::RegisterBenchmark(name.c_str(), [action, name, runs, done, &database, &messages](benchmark::State& state) {
        double bare = 0;
        for (auto _ : state) {
            action.prepare();
            const auto start = std::chrono::steady_clock::now();
            action.run();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            state.SetIterationTime(seconds - (action.answering ? action.answering() : 0));
            bare += action.floor ? action.floor() : database.time(action.bare());
            action.tidy();
        }
        if (++*done == runs && action.afterRuns) action.afterRuns();
        reportMessages(name, messages);
        setCounters(state, bare / static_cast<double>(state.iterations()), kActionLimitMs, action.ratioLimit);
        if (action.figures)
            for (const auto& [counter, value] : action.figures()) state.counters[counter] = value;
    })
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(runs)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}

long peakKib(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], bench::kStartupProbeArgument) == 0) return bench::runStartupProbe(argc, argv);

    const QString database = takeArgument(argc, argv, "--database=");
    repetitionsOverride = takeArgument(argc, argv, "--repetitions=").toInt();
    benchmark::Initialize(&argc, argv);
    if (database.isEmpty() || benchmark::ReportUnrecognizedArguments(argc, argv)) {
        std::fprintf(stderr, "usage: %s --database=<CobaltquillDatabase.rsd> [--repetitions=N] [benchmark options]\n",
                     argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::dropOffscreenNotices();
    const QTemporaryDir home;
    const QTemporaryDir longLists;
    const QTemporaryDir newCompany;

    mainwindow::wireApplication();
    platform::GuardedApplication application(argc, argv);
    platform::MessageRecorderScope messages;
    const QString executable = QCoreApplication::applicationFilePath();
    writeCompany(longLists, bench::kLongLists);
    writeCompany(newCompany, bench::kNewCompany);
    messages.recorder().shown.clear();  // what the first runs said when they made the companies
    installCopy(database, home);

    // The first start on a database may build what later starts find in place.
    const bench::StartupRun first = bench::timeStartup(executable, home.path());
    bench::timeStartup(executable, longLists.path());
    bench::timeStartup(executable, newCompany.path());
    const bench::StartupRun withRegister = bench::timeStartup(executable, home.path(), bench::ProbeEnd::RegisterOpen);

    app::startUp();
    bench::settle();
    mainwindow::MainWindow* window = platform::SingleWindow<mainwindow::MainWindow>::ifOpen();
    if (!window) qFatal("the main window did not open");
    bench::BareDatabase bare(db::databaseFilePath());

    registerStartup(executable, home.path(), bare);
    registerLongListsStartup(executable, longLists.path(), newCompany.path());
    bench::TableReporter reporter;
    registerInventoryClick(executable, home.path(), bare, reporter);
    const QString printFolder = home.filePath(QStringLiteral("Documents"));
    for (const bench::TimedAction& action : bench::busyDecadeActions(*window, bare, printFolder)) {
        registerAction(action, bare, messages.recorder());
        if (action.note) reporter.addNote(action.note);
    }

    reporter.addNote("First start on this copy of the database: " + std::to_string(std::lround(first.seconds * 1000)) +
                     " ms.");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nPeak memory: start-up %ld MiB; start-up with the Register opened %ld MiB; this process after "
                "every action %ld MiB.\n",
                first.peakKib / 1024, withRegister.peakKib / 1024, peakKib(RUSAGE_SELF) / 1024);
    benchmark::Shutdown();
    // The windows go with the process; their teardown is not what is measured.
    for (const QTemporaryDir* folder : {&home, &longLists, &newCompany}) QDir(folder->path()).removeRecursively();
    std::fflush(stdout);
    std::_Exit(0);
}

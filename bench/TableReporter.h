#pragma once
// Google Benchmark's console output, and after it one table: each action's median time beside
// the median time of its yardstick (its bare statements, or the run it is set against), their
// ratio, and whether it meets its time limit and stays within its ratio limit.
#include <benchmark/benchmark.h>
#include <functional>
#include <string>
#include <vector>

namespace bench {

class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // Lines printed under the table, read when it is printed.
    void addNote(const std::string& note) {
        notes_.push_back([note] { return note; });
    }
    void addNote(std::function<std::string()> note) { notes_.push_back(std::move(note)); }

private:
    struct Row {
        std::string name;
        double milliseconds = 0;
        double bareMilliseconds = 0;
        double limitMilliseconds = 0;
        double ratioLimit = 0;  // 0: the ratio is not judged
        double pages = 0;       // of a printout; 0 for other actions
        double longestBusyMilliseconds = 0;
    };
    std::vector<Row> rows_;
    std::vector<std::function<std::string()>> notes_;
};

// Counters each benchmark sets, read back by the table.
inline constexpr const char* kBareCounter = "bare_ms";
inline constexpr const char* kLimitCounter = "limit_ms";
inline constexpr const char* kRatioLimitCounter = "ratio_limit";
// A printout that keeps the windows answering: its pages, and the longest time the event loop
// stayed busy at a time, which is what its time limit judges.
inline constexpr const char* kPagesCounter = "pages";
inline constexpr const char* kLongestBusyCounter = "longest_busy_ms";

}  // namespace bench

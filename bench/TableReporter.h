#pragma once
// Google Benchmark's console output, and after it one table: each action's median time beside
// the median time of its bare statements, their ratio, and whether it meets its time limit and
// stays within twice its bare statements.
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace bench {

class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // Lines printed under the table.
    void addNote(const std::string& note) { notes_.push_back(note); }

private:
    struct Row {
        std::string name;
        double milliseconds = 0;
        double bareMilliseconds = 0;
        double limitMilliseconds = 0;
        bool ratioCounts = true;
    };
    std::vector<Row> rows_;
    std::vector<std::string> notes_;
};

// Counters each benchmark sets, read back by the table.
inline constexpr const char* kBareCounter = "bare_ms";
inline constexpr const char* kLimitCounter = "limit_ms";
inline constexpr const char* kRatioCountsCounter = "ratio_counts";

}  // namespace bench

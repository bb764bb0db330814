/*
 * Adds a Markdown table of verdicts to the benchmark library's console output. ReportRuns() passes
 * the runs on to the console reporter and keeps one row for each result that counts; Finalize()
 * prints the rows once all runs are over, followed by the notes.
 */
#include "TableReporter.h"
#include <cstdio>

namespace bench {

namespace {

// A counter that wasn't set reads as 0, which Finalize() takes as no yardstick, no ratio limit or
// no pages.
double counter(const benchmark::BenchmarkReporter::Run& run, const char* name) {
    const auto found = run.counters.find(name);
    return found == run.counters.end() ? 0 : found->second.value;
}

}  // namespace

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // The median of repeated runs; a single run stands for itself.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // With five repetitions the single runs are left out and only their median makes a row.
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        if (!median && !single) continue;
        rows_.push_back({run.run_name.function_name, run.GetAdjustedRealTime(), counter(run, kBareCounter),
                         counter(run, kLimitCounter), counter(run, kRatioLimitCounter), counter(run, kPagesCounter),
                         counter(run, kLongestBusyCounter)});
    }
}

void TableReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::printf("\n| action | ms | yardstick ms | ratio | time | ratio limit | ratio |\n"
                "|---|--:|--:|--:|---|--:|---|\n");
    for (const Row& row : rows_) {
        // 50 ms against a yardstick of 40 ms gives 1.25; without a yardstick the ratio is 0.
        const double ratio = row.bareMilliseconds > 0 ? row.milliseconds / row.bareMilliseconds : 0;
        const char* fast = row.milliseconds < row.limitMilliseconds ? "met" : "MISSED";
        if (row.pages > 0) {
            // Its yardstick, where it has one, is the same texts written straight to a PDF writer.
            const bool answering = row.longestBusyMilliseconds < row.limitMilliseconds;
            const std::string judged = row.ratioLimit <= 0 ? "(not judged)" : ratio <= row.ratioLimit ? "met" : "MISSED";
            // The rate converts milliseconds to seconds: 300 pages in 1500 ms are 200 pages/s.
            std::printf("| %s | %.1f | %.1f | %.2f | %s: busy at most %.1f ms at a time | %.2f | %s; %.0f pages, %.0f "
                        "pages/s |\n",
                        row.name.c_str(), row.milliseconds, row.bareMilliseconds, ratio, answering ? "met" : "MISSED",
                        row.longestBusyMilliseconds, row.ratioLimit, judged.c_str(), row.pages,
                        row.pages / (row.milliseconds / 1000));
            continue;
        }
        if (row.ratioLimit <= 0) {
            std::printf("| %s | %.1f | %.1f | %.1f | %s | — | (not judged) |\n", row.name.c_str(), row.milliseconds,
                        row.bareMilliseconds, ratio, fast);
            continue;
        }
        std::printf("| %s | %.1f | %.1f | %.1f | %s | %.1f | %s |\n", row.name.c_str(), row.milliseconds,
                    row.bareMilliseconds, ratio, fast, row.ratioLimit, ratio <= row.ratioLimit ? "met" : "MISSED");
    }
    // Notes are functions called only now, so they can report on the finished runs.
    for (const std::function<std::string()>& note : notes_) std::printf("\n%s\n", note().c_str());
    std::fflush(stdout);
}

}  // namespace bench

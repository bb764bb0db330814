#pragma once
// A report window opened as a person sees it: once its first rows show.
namespace reports {
class ReportWindow;
}

namespace testing_support {

// Opens the report with `show` and returns its window, named `name`, once its first rows are read;
// null, with a failure added, where no such window shows.
reports::ReportWindow* shownReport(void (*show)(), const char* name);

}  // namespace testing_support

// A typed clock time and a typed date with a time, turned into the timers' seconds.
#include "TestEnvironment.h"
#include "platform/Conversions.h"
#include "projects/TimeParsing.h"
#include <QDateTime>

namespace {

using projects::convertTime;
using projects::deriveTotalSeconds;

// The recorded messages pile up across calls, so a test clears them before it expects an exact
// list.
QStringList& shown() { return testing_support::recorder().shown; }

TEST(ConvertTime, ReadsTheFirstClockTimeInTheText) {
    // Seconds count from midnight: 9:05 pm is 21 * 3600 + 5 * 60 = 75900. Hour 12 counts as 0
    // before pm adds twelve hours. 9:75 am gives 33300, which is 9:15, and 23:15 pm gives 54900,
    // the value of 3:15 pm.
    const std::pair<const char*, double> cases[] = {
        {"9:05 pm", 75900},   {"9:05pm", 75900},    {"10:30 a.m.", 37800}, {"at 7:45 am today", 27900},
        {"9:75 am", 33300},   {"23:15 pm", 54900},  {"9:05 PM", 75900},    {"12:15 am", 900},
        {"12:15 pm", 44100},  {"0:30 pm", 45000},   {"11:59 p.m.", 86340},
    };
    for (const auto& [text, seconds] : cases) {
        EXPECT_EQ(convertTime(text), seconds) << text;
    }
    EXPECT_TRUE(shown().isEmpty());
}

TEST(ConvertTime, WithoutAClockTimeSaysSoAndGivesZero) {
    // The first has no am or pm, the second has a single minute digit, and the last is empty.
    for (const char* text : {"14:30", "9:5 pm", ""}) {
        shown().clear();
        EXPECT_EQ(convertTime(text), 0) << text;
        EXPECT_EQ(shown(), QStringList{"Unacceptable Time Format"}) << text;
    }
}

TEST(DeriveTotalSeconds, AddsTheTimeToTheDaysStart) {
    const QDate day(2024, 3, 5);
    const double start = static_cast<double>(day.startOfDay().toSecsSinceEpoch());
    EXPECT_EQ(deriveTotalSeconds(platform::ShortDate(day), "9:05 pm"), start + 75900);
    EXPECT_TRUE(shown().isEmpty());

    // The unreadable time counts as zero, leaving the start of the day; an unreadable date gives
    // -1 instead.
    EXPECT_EQ(deriveTotalSeconds(platform::ShortDate(day), "noon"), start);
    EXPECT_EQ(shown(), QStringList{"Unacceptable Time Format"});

    shown().clear();
    EXPECT_EQ(deriveTotalSeconds("31/31/2024", "9:05 pm"), -1.0);
    EXPECT_EQ(shown(), QStringList{"Invalid Date"});
}

}  // namespace

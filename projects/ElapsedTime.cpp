#include "ElapsedTime.h"
#include "platform/Conversions.h"
#include <cmath>
#include <limits>

namespace projects {

QDateTime momentOf(double seconds) { return QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000)); }

int elapsedSeconds(double startTime, double endTime) {
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    const double seconds = std::round(endTime - startTime);
    if (!(seconds >= kLowest)) return std::numeric_limits<int>::min();
    if (seconds > kHighest) return std::numeric_limits<int>::max();
    return static_cast<int>(seconds);
}

QString elapsedText(int seconds) {
    const int hours = seconds / 3600;
    const int rest = seconds - hours * 3600;
    const int minutes = rest / 60;
    return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes).arg(rest - minutes * 60);
}

JobCells jobCells(int seconds, double rate) {
    if (seconds / 3600 < 0) return {QStringLiteral("Timer"), QStringLiteral("Running")};
    const platform::Decimal amount = (platform::Decimal::ofWhole(seconds) * platform::Decimal::ofStored(rate)).dividedBy(3600);
    return {elapsedText(seconds), platform::Format(amount, "#,###,##0.00")};
}

double billedHours(int seconds) {
    return platform::Decimal::ofWhole(seconds).dividedBy(3600).rounded(2).nearestDouble();
}

}  // namespace projects

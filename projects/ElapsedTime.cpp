/*
 * Turns stored moments into seconds, and seconds into the texts, amounts and hours that are shown
 * or billed. Differences, amounts and hours are worked out in Decimal, so binary fractions do not
 * shift a rounding.
 */
#include "ElapsedTime.h"
#include "platform/Conversions.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace projects {

// Rounds to the nearest millisecond: 2.5 seconds become 2500.
QDateTime momentOf(double seconds) { return QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000)); }

int elapsedSeconds(const platform::Decimal& startTime, const platform::Decimal& endTime) {
    constexpr long long kLowest = std::numeric_limits<int>::min();
    constexpr long long kHighest = std::numeric_limits<int>::max();
    const platform::Decimal difference = endTime - startTime;
    // Rounded to the second, told in cents: a difference past the range of long long is past 32 bits.
    const std::optional<long long> cents = difference.rounded(0).cents();
    // With no cents value to clamp, the sign alone decides which 32-bit limit is returned.
    if (!cents) return difference.sign() < 0 ? int(kLowest) : int(kHighest);
    return int(std::clamp(*cents / 100, kLowest, kHighest));
}

int elapsedSeconds(double startTime, double endTime) {
    return elapsedSeconds(platform::Decimal::ofStored(startTime), platform::Decimal::ofStored(endTime));
}

QString elapsedText(int seconds) {
    const int hours = seconds / 3600;
    const int rest = seconds - hours * 3600;
    const int minutes = rest / 60;
    return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes).arg(rest - minutes * 60);
}

JobCells jobCells(int seconds, double rate) {
    // Integer division drops the fraction, so -3599 gives 0 and still shows as a time, while -3600
    // gives -1 and shows the markers.
    if (seconds / 3600 < 0) return {QStringLiteral("Timer"), QStringLiteral("Running")};
    // Multiplying first leaves the division as the last step: 1800 seconds at 50 are 90000 / 3600,
    // or 25.
    const platform::Decimal amount = (platform::Decimal::ofWhole(seconds) * platform::Decimal::ofStored(rate)).dividedBy(3600);
    return {elapsedText(seconds), platform::Format(amount, "#,###,##0.00")};
}

double billedHours(int seconds) {
    return platform::Decimal::ofWhole(seconds).dividedBy(3600).rounded(2).nearestDouble();
}

}  // namespace projects

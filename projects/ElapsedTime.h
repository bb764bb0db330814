#pragma once
// A job's time from the two moments its timer stored: the elapsed seconds, their
// hours:minutes:seconds text, and what the time is worth at an hourly rate. One rule turns a
// difference of moments into whole seconds wherever a job's time is shown or billed.
#include "platform/Decimal.h"
#include <QDateTime>
#include <QString>

namespace projects {

// The local date and time of a stored moment (seconds since the epoch).
QDateTime momentOf(double seconds);

// end − start in whole seconds, kept within 32 bits: the exact difference of the moments as the
// decimals stored (or of their exact sums, for a job of several periods), rounded to the nearest,
// half away from zero. A running timer (no end: it reads 0) gives minus its start, which is an hour
// or more before 0.
int elapsedSeconds(const platform::Decimal& startTime, const platform::Decimal& endTime);
// The same for the two moments of one period.
int elapsedSeconds(double startTime, double endTime);

// Hours, minutes and seconds joined by ":", without leading zeros; each part keeps the sign of
// `seconds` and hours do not wrap at 24: 3725 gives "1:2:5", -61 gives "0:-1:-1".
QString elapsedText(int seconds);

// What the job list shows of a timed job: its time and amount ("#,###,##0.00"), or the
// markers "Timer" and "Running" while its hours read negative, as a running timer's do.
struct JobCells {
    QString time;
    QString amount;
};
JobCells jobCells(int seconds, double rate);

// The hours billed for `seconds`: the exact hours rounded once to hundredths, half away from zero
// as every figure is (522 seconds are 0.145 hours and bill 0.15), as the double nearest them.
double billedHours(int seconds);

}  // namespace projects

#pragma once
// A clock time typed as text ("9:05 pm", "10:30 a.m."), and a typed date with such a time,
// turned into seconds: the unit of the timers' stored moments.
#include <QString>

namespace projects {

// Seconds from the start of the day of the first time found in `text`: one or two hour digits
// (two begin with 1), ":", two minute digits (taken modulo 60), at most one blank, then am or
// pm in either case, with or without full stops. 12 am is hour 0 and 12 pm hour 12. Without
// such a time: "Unacceptable Time Format" and 0.
double convertTime(const QString& text);

// The moment of `dateText` (a short date) at the time of `timeText`, in seconds since the
// epoch as the timers store them. A date that does not parse: "Invalid Date" and -1.
double deriveTotalSeconds(const QString& dateText, const QString& timeText);

}  // namespace projects

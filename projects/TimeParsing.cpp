/*
 * Turns typed clock times and dates into seconds with one pattern match and plain arithmetic,
 * telling the user when a text cannot be read.
 */
#include "TimeParsing.h"
#include "platform/Conversions.h"
#include "platform/Messages.h"
#include <QDateTime>
#include <QRegularExpression>

namespace projects {

double convertTime(const QString& text) {
    static const QRegularExpression clockTime(QStringLiteral(R"((1?)(\d)(:)(\d\d)(\s?)((a\.?m\.?)|(p\.?m\.?)))"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = clockTime.match(text);
    if (!match.hasMatch()) {
        platform::MsgBox(QStringLiteral("Unacceptable Time Format"));
        return 0;
    }
    // The optional leading 1 and the digit are joined as text: "1" and "0" give 10.
    int hour = (match.captured(1) + match.captured(2)).toInt();
    const int minutes = match.captured(4).toInt() % 60;
    // Twelve becomes 0 before the pm step, so "12:15 pm" gives 12 * 3600 + 15 * 60 = 44100.
    if (hour == 12) hour = 0;
    if (match.captured(6).contains(u'p', Qt::CaseInsensitive)) hour += 12;
    return hour * 3600 + minutes * 60;
}

double deriveTotalSeconds(const QString& dateText, const QString& timeText) {
    const std::optional<QDate> date = platform::ParseDate(dateText);
    if (!date) {
        platform::MsgBox(QStringLiteral("Invalid Date"));
        return -1.0;
    }
    // An unreadable time adds 0, which leaves the start of the day.
    return static_cast<double>(date->startOfDay().toSecsSinceEpoch()) + convertTime(timeText);
}

}  // namespace projects

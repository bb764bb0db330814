#include "db/Database.h"
#include "platform/Conversions.h"
#include <charconv>
#include <cmath>
#include <limits>

namespace db {
namespace {

// A text read as a number the way the database converts it: its leading number, else 0.
double leadingNumber(const QString& text) {
    const QByteArray bytes = text.trimmed().toUtf8();
    const char* begin = bytes.constData();
    if (*begin == '+') ++begin;
    double number = 0;
    const auto result = std::from_chars(begin, bytes.constData() + bytes.size(), number);
    return result.ec == std::errc() ? number : 0.0;
}

long long truncated(double value) {
    if (std::isnan(value)) return 0;
    constexpr double limit = 9.2233720368547758e18;
    if (value >= limit) return std::numeric_limits<long long>::max();
    if (value <= -limit) return std::numeric_limits<long long>::min();
    return static_cast<long long>(value);
}

}  // namespace

QString Field::stringValue() const {
    switch (value_.typeId()) {
    case QMetaType::UnknownType: return QString();
    case QMetaType::Double: return platform::Str(value_.toDouble());
    case QMetaType::QByteArray: return QString::fromUtf8(value_.toByteArray());
    default: return value_.toString();
    }
}

long long Field::int64Value() const {
    switch (value_.typeId()) {
    case QMetaType::UnknownType: return 0;
    case QMetaType::LongLong: return value_.toLongLong();
    case QMetaType::Double: return truncated(value_.toDouble());
    default: {
        bool exact = false;
        const long long whole = value_.toString().trimmed().toLongLong(&exact);
        return exact ? whole : truncated(leadingNumber(value_.toString()));
    }
    }
}

int Field::integerValue() const { return static_cast<int>(int64Value()); }

double Field::doubleValue() const {
    switch (value_.typeId()) {
    case QMetaType::UnknownType: return 0.0;
    case QMetaType::LongLong:
    case QMetaType::Double: return value_.toDouble();
    default: return leadingNumber(value_.toString());
    }
}

QDateTime Field::dateValue() const {
    if (value_.typeId() != QMetaType::QString) return {};
    return platform::FromStoredDateTime(value_.toString());
}

}  // namespace db

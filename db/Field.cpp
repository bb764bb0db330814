/*
 * Reads one stored value as the type the caller asks for, choosing by the type the variant holds.
 * An unset value gives an empty or zero result, and text is parsed when a number is wanted.
 */
#include "db/Database.h"
#include "platform/Conversions.h"
#include <cmath>
#include <limits>

namespace db {
namespace {

// Casting a double that long long cannot hold is undefined, so NaN becomes 0 and the rest is
// clamped; 2.9 gives 2 and -2.9 gives -2.
long long truncated(double value) {
    if (std::isnan(value)) return 0;
    // As a double this is exactly 2^63, one past the largest long long, hence the >= below.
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
        // Whole numbers skip the double, which would lose digits above 2^53; "12.7" fails here and
        // ends as 12.
        const long long whole = value_.toString().trimmed().toLongLong(&exact);
        // A text reads as its leading number, as the database converts it.
        return exact ? whole : truncated(platform::Val(value_.toString()));
    }
    }
}

int Field::integerValue() const { return static_cast<int>(int64Value()); }

double Field::doubleValue() const {
    switch (value_.typeId()) {
    case QMetaType::UnknownType: return 0.0;
    case QMetaType::LongLong:
    case QMetaType::Double: return value_.toDouble();
    default: return platform::Val(value_.toString());
    }
}

platform::Decimal Field::decimalValue() const {
    switch (value_.typeId()) {
    case QMetaType::UnknownType: return {};
    case QMetaType::LongLong: return platform::Decimal::ofWhole(value_.toLongLong());
    case QMetaType::Double: return platform::Decimal::ofStored(value_.toDouble());
    default: {
        // Exact sums arrive as text and keep every digit this way; other text falls back to its
        // double.
        const std::optional<platform::Decimal> sum = platform::Decimal::ofDecimalText(value_.toString().toStdString());
        return sum ? *sum : platform::Decimal::ofStored(doubleValue());
    }
    }
}

QDateTime Field::dateValue() const {
    // A number is not taken for a date: it gives an invalid QDateTime.
    if (value_.typeId() != QMetaType::QString) return {};
    return platform::FromStoredDateTime(value_.toString());
}

}  // namespace db

/*
 * Checks how numbers, dates and times turn into text and back, mostly as tables of inputs with
 * expected results that one parameterized body runs through. Several tests feed the output of one
 * conversion into its inverse, so a change to either side can break them. The default QLocale and
 * the installed clock are shared by the whole process, so tests that replace them put a usual one
 * back before they end. The short date and time expectations are written for US English order
 * unless a test switches the locale itself.
 */
#include "platform/Conversions.h"

#include <cmath>
#include <limits>
#include <string>
#include <QLocale>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Serves both the Format table and the FormatInFull cases, where the same mask can give a
// different text.
struct FormatCase {
    double value;
    const char* mask;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormatCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.value << " as " << c.mask; }

class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, PrintsTheMaskedText) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(Format(c.value, QString::fromUtf8(c.mask)), QString::fromUtf8(c.expected))
        << c.value << " with " << c.mask;
}

// Halves round away from zero on the decimal as written, not on the binary value: the double
// nearest 1.005 lies just below it, yet the text is "1.01". A result that rounds to zero loses its
// minus sign, so -0.004 gives "0.00" while -0.005 gives "-0.01". A 0 before the point forces a
// digit and # does not, hence "0.50" against ".50". Extra digits are never cut off by a short
// mask, and the minus goes before the dollar sign.
INSTANTIATE_TEST_SUITE_P(
    Masks, FormatTable,
    ::testing::Values(
        FormatCase{0, "#,###,##0.00", "0.00"},
        FormatCase{1234.5, "#,###,##0.00", "1,234.50"},
        FormatCase{1234567.891, "#,###,##0.00", "1,234,567.89"},
        FormatCase{123456789012.0, "#,###,##0.00", "123,456,789,012.00"},
        FormatCase{-1234.5, "#,###,##0.00", "-1,234.50"},
        FormatCase{0.5, "#,###,##0.00", "0.50"},
        FormatCase{999.995, "#,###,##0.00", "1,000.00"},
        FormatCase{2.675, "#,###,##0.00", "2.68"},
        FormatCase{1.005, "#,###,##0.00", "1.01"},
        FormatCase{0.125, "#,###,##0.00", "0.13"},
        FormatCase{0.004, "#,###,##0.00", "0.00"},
        FormatCase{-2.675, "#,###,##0.00", "-2.68"},
        FormatCase{-0.004, "#,###,##0.00", "0.00"},
        FormatCase{-0.005, "#,###,##0.00", "-0.01"},
        FormatCase{-0.0, "#,###,##0.00", "0.00"},
        FormatCase{1234.5, "######0.00", "1234.50"},
        FormatCase{0, "######0.00", "0.00"},
        FormatCase{-12.345, "######0.00", "-12.35"},
        FormatCase{0.06, "######0.00", "0.06"},
        FormatCase{1234.5, "\\$#,###,###.00", "$1,234.50"},
        FormatCase{0.5, "\\$#,###,###.00", "$.50"},
        FormatCase{0, "\\$#,###,###.00", "$.00"},
        FormatCase{-5, "\\$#,###,###.00", "-$5.00"},
        FormatCase{1234.5, "$#,###,###.00", "$1,234.50"},
        FormatCase{0.5, "#,###,###.00", ".50"},
        FormatCase{1000000, "#,###,###.00", "1,000,000.00"},
        FormatCase{-0.001, "#,###,###.00", ".00"}));

// The two expectations differ only where the text has grouping commas: CDbl reads past them, while
// Val stops at the first one.
struct TextCase {
    const char* text;
    double cdbl;
    double val;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ReadNumberTable : public ::testing::TestWithParam<TextCase> {};

TEST_P(ReadNumberTable, ReadsTheLeadingNumber) {
    const TextCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    EXPECT_DOUBLE_EQ(CDbl(text), c.cdbl) << "CDbl(\"" << c.text << "\")";
    EXPECT_DOUBLE_EQ(Val(text), c.val) << "Val(\"" << c.text << "\")";
    // CDec follows the reading rules of CDbl, so it shares that column, converted to the exact
    // type.
    EXPECT_EQ(CDec(text), Decimal::ofStored(c.cdbl)) << "CDec(\"" << c.text << "\")";
}

// Where the double nearest the text is not the decimal typed.
TEST(CDec, ReadsTheDecimalTypedExactly) {
    // These texts carry more digits than a double can hold or, like "+0.1", have no exact binary
    // form. Commas, outer spaces, a plus sign and trailing words are still skipped, and a trailing
    // zero makes no difference to equality.
    const struct {
        const char* text;
        const char* exact;
    } cases[] = {
        {"1,000.00000000000000001", "1000.00000000000000001"},
        {" 0.823456789012300160 ", "0.82345678901230016"},
        {"-12345678901234567890.5 boxes", "-12345678901234567890.5"},
        {"+0.1", "0.1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CDec(QString::fromUtf8(c.text)), Decimal::ofDecimalText(c.exact).value()) << c.text;
}

// Reading stops at the first character that cannot continue the number, so "1.2.3" gives 1.2 and
// "12abc" gives 12. An exponent counts only when digits follow it: "1e3" is 1000 but "2e" is 2.
// Text with no number at its start gives 0 rather than an error, and "0x10" is 0 because reading
// ends at the x.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumberTable,
    ::testing::Values(
        TextCase{"", 0, 0},
        TextCase{"abc", 0, 0},
        TextCase{"0", 0, 0},
        TextCase{"12", 12, 12},
        TextCase{"  45.5  ", 45.5, 45.5},
        TextCase{"1,234.50", 1234.5, 1},
        TextCase{"1,234,567.89", 1234567.89, 1},
        TextCase{"-3.25", -3.25, -3.25},
        TextCase{"+7", 7, 7},
        TextCase{".5", 0.5, 0.5},
        TextCase{"-.25", -0.25, -0.25},
        TextCase{"5.", 5, 5},
        TextCase{"12abc", 12, 12},
        TextCase{"1.2.3", 1.2, 1.2},
        TextCase{"1e3", 1000, 1000},
        TextCase{"2e", 2, 2},
        TextCase{"$5.00", 0, 0},
        TextCase{"-", 0, 0},
        TextCase{"nan", 0, 0},
        TextCase{"inf", 0, 0},
        TextCase{"0x10", 0, 0}));

// Large whole values are written out without an exponent, and negative zero loses its sign.
TEST(Str, IntegralValuesHaveNoDecimals) {
    EXPECT_EQ(Str(12.0), "12");
    EXPECT_EQ(Str(0.0), "0");
    EXPECT_EQ(Str(-0.0), "0");
    EXPECT_EQ(Str(-40.0), "-40");
    EXPECT_EQ(Str(1e15), "1000000000000000");
    EXPECT_EQ(Str(12LL), "12");
}

TEST(Str, OtherValuesUseTheShortestText) {
    EXPECT_EQ(Str(0.06), "0.06");
    EXPECT_EQ(Str(45.5), "45.5");
    EXPECT_EQ(Str(-1.25), "-1.25");
    // The sum is not the double nearest 0.3, so the shortest text that reads back to it needs all
    // 17 digits.
    EXPECT_EQ(Str(0.1 + 0.2), "0.30000000000000004");
}

// A whole double past 2^53 has one text, as its decimal has: the shortest that reads back, not the
// binary integer the double holds.
TEST(Str, AWholeDoublePastTwoToTheFiftyThirdIsItsShortestText) {
    // From 2^53 on, neighbouring doubles are 2 or more apart, so 9007199254740993 is stored as
    // 9007199254740992. Further up, the shortest text ends in zeros: 2^60 is exactly
    // 1152921504606846976, but 1152921504606847000 already reads back to the same double.
    const struct {
        double value;
        std::string text;
    } cases[] = {
        {0x1p53, "9007199254740992"},
        {9007199254740993.0, "9007199254740992"},  // the same double
        {0x1p53 + 2, "9007199254740994"},
        {0x1p53 + 4, "9007199254740996"},
        {-0x1p60, "-1152921504606847000"},
        {0x1p63, "9223372036854776000"},
        {0x1p64, "18446744073709552000"},
        {1e23, "100000000000000000000000"},
        {1e300, "1" + std::string(300, '0')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Str(c.value).toStdString(), c.text);
        // The double and the decimal made from it must print alike, or the same amount would look
        // different depending on the type that carries it.
        EXPECT_EQ(Str(c.value).toStdString(), Str(Decimal::ofStored(c.value)).toStdString());
        EXPECT_EQ(CDbl(Str(c.value)), c.value) << c.text;
    }
}

TEST(Str, ReadsBackExactlyThroughCDbl) {
    // The comparison is exact on purpose: EXPECT_DOUBLE_EQ allows a few units in the last place
    // and would hide a lost digit.
    for (double x : {0.0, 12.0, 0.06, 45.5, -1234.567, 0.1 + 0.2, 1.0 / 3.0, 123456789.125, 1e-7, 5e20}) {
        EXPECT_EQ(CDbl(Str(x)), x) << Str(x).toStdString();
    }
}

// A price: the mask's decimals, or all of its own where it has more.
TEST(FormatInFull, ShowsEveryDecimalPastTheMasksAndNoFewerThanThem) {
    // The mask sets the least number of decimals, not the most: 2 is padded to "2.00", while 0.337
    // keeps its third decimal, which Format would round to "0.34". Grouping applies only before
    // the point, and infinity reads as 0 here too.
    const FormatCase cases[] = {
        {0.337, "#,###,##0.00", "0.337"},
        {1.006, "#,###,##0.00", "1.006"},
        {-1.006, "#,###,##0.00", "-1.006"},
        {1234.5678, "#,###,##0.00", "1,234.5678"},
        {123456789.12345678, "#,###,##0.00", "123,456,789.12345678"},
        {1e-7, "#,###,##0.00", "0.0000001"},
        {1234.5, "#,###,##0.00", "1,234.50"},
        {2, "#,###,##0.00", "2.00"},
        {0, "#,###,##0.00", "0.00"},
        {0.1 + 0.2, "######0.00", "0.30000000000000004"},
        {1234.5, "######0.00", "1234.50"},
        {std::numeric_limits<double>::infinity(), "######0.00", "0.00"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(FormatInFull(c.value, c.mask), c.expected) << c.value;
}

// The second amount is written as "-98,765.43", so this also covers a comma after a minus sign.
TEST(Format, GroupedAmountReadsBackThroughCDbl) {
    EXPECT_DOUBLE_EQ(CDbl(Format(1234.5, "#,###,##0.00")), 1234.5);
    EXPECT_DOUBLE_EQ(CDbl(Format(-98765.43, "#,###,##0.00")), -98765.43);
}

// A value that is not finite was never typed: the exact type reads it as 0, and every text made of
// it says so, as CDbl reads "nan" and "inf".
TEST(Format, ReadsAValueThatIsNotFiniteAsTheTypeDoes) {
    for (const double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(Decimal::ofStored(value), Decimal()) << value;
        EXPECT_EQ(Format(value, "#,###,##0.00"), "0.00") << value;
        EXPECT_EQ(Format(value, "\\$#,###,###.00"), "$.00") << value;
        EXPECT_EQ(Str(value), "0") << value;
    }
}

// German usage would write 1.234,50. Both conversions run while that locale is the default, and
// the results are checked only after US English is back, so later tests do not inherit the German
// setting.
TEST(Format, ThousandsSeparatorDoesNotFollowTheLocale) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString german = Format(1234.5, "#,###,##0.00");
    const double read = CDbl("1,234.50");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(german, "1,234.50");
    EXPECT_DOUBLE_EQ(read, 1234.5);
}

// An expected nullopt means that the text must be refused, not read as some nearby date.
struct DateCase {
    QString text;
    std::optional<QDate> expected;
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << '"' << c.text.toStdString() << '"'; }

class ParseDateTable : public ::testing::TestWithParam<DateCase> {};

TEST_P(ParseDateTable, ReadsShortAndIsoDates) {
    const DateCase& c = GetParam();
    EXPECT_EQ(ParseDate(c.text), c.expected) << c.text.toStdString();
}

// The meaning of a two-digit year moves with the calendar, so these expectations are worked out
// from today's year instead of being written down.
const int thisYear = QDate::currentDate().year();
const int thisCentury = thisYear / 100 * 100;

// The two-digit year `offset` years away from this one.
QString twoDigitYear(int offset) { return QString::number((thisYear + offset) % 100).rightJustified(2, u'0'); }

// A two-digit year falls in the range from 50 years back to 49 years ahead. If this year were
// 2024, "74" would be 1974 and "73", 51 years back, would become 2073. A year of three digits, a
// missing year, and dashes in month-first order are refused, as are days that do not exist, such
// as 2/29/2023.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseDateTable,
    ::testing::Values(
        DateCase{"1/5/2024", QDate(2024, 1, 5)},
        DateCase{"12/31/1999", QDate(1999, 12, 31)},
        DateCase{"01/05/2024", QDate(2024, 1, 5)},
        DateCase{" 3/7/2030 ", QDate(2030, 3, 7)},
        DateCase{"2/29/2024", QDate(2024, 2, 29)},
        DateCase{"2/29/2023", std::nullopt},
        DateCase{"13/1/2024", std::nullopt},
        DateCase{"1/5/" + twoDigitYear(0), QDate(thisYear, 1, 5)},
        DateCase{"1/5/" + twoDigitYear(-50), QDate(thisYear - 50, 1, 5)},
        DateCase{"1/5/" + twoDigitYear(49), QDate(thisYear + 49, 1, 5)},
        DateCase{"1/5/" + twoDigitYear(-51), QDate(thisYear + 49, 1, 5)},
        DateCase{"2/29/00", QDate(thisCentury, 2, 29)},
        DateCase{"2024-01-05", QDate(2024, 1, 5)},
        DateCase{"2024-02-30", std::nullopt},
        DateCase{"1/5/202", std::nullopt},
        DateCase{"1/5", std::nullopt},
        DateCase{"1-5-2024", std::nullopt},
        DateCase{"tomorrow", std::nullopt},
        DateCase{"", std::nullopt}));

TEST(ShortDate, UsesTheLocaleOrderWithAFourDigitYear) {
    EXPECT_EQ(ShortDate(QDate(2024, 1, 5)), "1/5/2024");
    EXPECT_EQ(ParseDate(ShortDate(QDate(1987, 11, 23))), QDate(1987, 11, 23));
}

// The shown year has four digits, but a two-digit one is accepted when reading. Month-first text
// with slashes is refused under this locale, so the accepted order follows the default locale at
// the time of the call.
TEST(ShortDate, FollowsAnotherLocale) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString shown = ShortDate(QDate(2024, 1, 5));
    const auto parsed = ParseDate("05.01.24");
    const auto usOrder = ParseDate("1/5/2024");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(shown, "05.01.2024");
    EXPECT_EQ(parsed, QDate(2024, 1, 5));
    EXPECT_EQ(usOrder, std::nullopt);
}

// Only the beginning and the end are checked, which leaves open the kind of space that the locale
// data puts before "PM". The seconds are dropped.
TEST(ShortTime, ShowsHoursAndMinutes) {
    const QString shown = ShortTime(QTime(14, 5, 30));
    EXPECT_TRUE(shown.startsWith("2:05")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("PM")) << shown.toStdString();
}

// Every part is padded to a fixed width, so 7:08:09 is stored as "07:08:09", and midnight is
// written out in full.
TEST(StoredDateTime, WritesAndReadsTheStoredForm) {
    const QDateTime moment(QDate(2024, 3, 9), QTime(7, 8, 9));
    EXPECT_EQ(StoredDateTime(moment), "2024-03-09 07:08:09");
    EXPECT_EQ(FromStoredDateTime("2024-03-09 07:08:09"), moment);
    EXPECT_EQ(FromStoredDate("2024-03-09 07:08:09"), QDate(2024, 3, 9));
    EXPECT_EQ(StoredDateTime(QDateTime(QDate(2024, 12, 31), QTime(0, 0))), "2024-12-31 00:00:00");
}

TEST(StoredDateTime, UnreadableTextIsInvalid) {
    EXPECT_FALSE(FromStoredDateTime("").isValid());
    EXPECT_FALSE(FromStoredDateTime("yesterday").isValid());
    EXPECT_FALSE(FromStoredDateTime("2024-02-30 10:00:00").isValid());
    // The day reader checks the whole text even though it returns only the date: a missing time, a
    // "T" separator, hour 25 or a stray last character makes the result invalid. Both readers must
    // refuse the same texts.
    for (const char* text : {"", "2024-03-09", "2024-03-09T07:08:09", "2024-03-09 25:00:00", "2024-02-30 10:00:00",
                             "0000-03-09 07:08:09", "2024-03-09 07:08:6x"}) {
        EXPECT_FALSE(FromStoredDate(text).isValid()) << text;
        EXPECT_FALSE(FromStoredDateUtf8(text).isValid()) << text;
    }
}

// The QString reader and the UTF-8 reader must agree on unusual forms as well. Outer spaces and
// slashes are accepted, and 24:00:00 stays on the day written, March 9, instead of moving to the
// next.
TEST(StoredDateTime, TheDayReadsTheSameFromTheStoredBytes) {
    const struct {
        const char* stored;
        QDate day;
    } cases[] = {{"2024-03-09 07:08:09", {2024, 3, 9}},
                 {" 2024-12-31 00:00:00 ", {2024, 12, 31}},
                 {"2024/02/29 23:59:59", {2024, 2, 29}},
                 {"2024-03-09 24:00:00", {2024, 3, 9}}};
    for (const auto& c : cases) {
        EXPECT_EQ(FromStoredDate(QString::fromUtf8(c.stored)), c.day) << c.stored;
        EXPECT_EQ(FromStoredDateUtf8(c.stored), c.day) << c.stored;
    }
}

TEST(ClockSeconds, ComesFromTheInstalledClock) {
    SetClockForTesting([] { return 1700000000.5; });
    EXPECT_EQ(ClockSeconds(), 1700000000.5);
    // An empty function brings the system clock back; otherwise the fixed time would stay in force
    // for later tests.
    SetClockForTesting({});
    const double now = static_cast<double>(QDateTime::currentSecsSinceEpoch());
    // The two clocks are read one after the other and one of them gives whole seconds, so a small
    // difference is expected.
    EXPECT_NEAR(ClockSeconds(), now, 5.0);
}

}  // namespace

// Only zeros at the end of the decimals go, together with a point left bare, so "12.00" becomes
// "12". No rounding takes place: "172.5249999996" keeps all ten decimals.
TEST(Str, OfAnExactAmountDropsTrailingZeros) {
    const std::pair<const char*, const char*> cases[] = {
        {"1234.50", "1234.5"}, {"12.00", "12"}, {"-0.10", "-0.1"}, {"0", "0"}, {"172.5249999996", "172.5249999996"}};
    for (const auto& [amount, plain] : cases)
        EXPECT_EQ(Str(*Decimal::ofDecimalText(amount)).toStdString(), plain) << amount;
    // One third has no finite decimal form, and its plain text stops at two decimals.
    EXPECT_EQ(Str(Decimal::ofWhole(1).dividedBy(3)).toStdString(), "0.33");
}

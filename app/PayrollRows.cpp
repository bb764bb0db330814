/*
 * Builds the default federal withholding rows in memory, ready to be inserted with the other
 * first-run rows. Constant tables hold the figures for five pay schedules, and two small functions
 * turn an entry into a row with its table and column names. payrollRows fixes the order and
 * numbers the rows, so the order of the constant tables decides which key each row gets.
 */
#include "app/PayrollRows.h"

#include <array>

namespace app {

namespace {

constexpr int kTaxYear = 2006;
constexpr int kPayrollCategory = 1;
// Written as the employeeID of the income rows; the allowance rows have no such column.
constexpr int kMasterEmployee = 0;
// Stands in for "no upper limit" in the last bracket of each table, so wageNotOver is filled in
// every row.
constexpr double kTopBound = 100000000000.0;

// The schedule is stored as text in both tables, so these names are spelled as in kSchedules; a
// name changed in one place must change in the other for the rows to match.
struct Allowance {
    const char* paySchedule;
    double amount;
};

constexpr std::array<Allowance, 5> kAllowances{{
    {"Weekly", 63.46},
    {"BiWeekly", 126.92},
    {"SemiMonthly", 137.5},
    {"Monthly", 275},
    {"Daily", 12.69},
}};

// Wages from over to notOver, the amount due at over, and the rate on the part above it, as a
// fraction (0.15 is 15 percent). Each bracket starts where the one before ends, and its base is
// the earlier base plus that bracket's full width at its rate. For weekly single pay, 14.1 + (620
// - 192) * 0.15 = 78.3, the base of the next bracket. Changing a limit or rate therefore changes
// the bases above it.
struct Bracket {
    double over, notOver, base, percent;
};

using Brackets = std::array<Bracket, 7>;

struct Schedule {
    const char* paySchedule;
    Brackets single;
    Brackets married;
};

// Bases are rounded to cents: for daily single pay, 2.83 + (124 - 38.5) * 0.15 = 15.655 is entered
// as 15.66, and the next base builds on the rounded figure.
constexpr std::array<Schedule, 5> kSchedules{{
    {"Weekly",
     {{{0, 51, 0, 0}, {51, 192, 0, 0.1}, {192, 620, 14.1, 0.15}, {620, 1409, 78.3, 0.25},
       {1409, 3013, 275.55, 0.28}, {3013, 6508, 724.67, 0.33}, {6508, kTopBound, 1878.02, 0.35}}},
     {{{0, 154, 0, 0}, {154, 440, 0, 0.1}, {440, 1308, 28.6, 0.15}, {1308, 2440, 158.8, 0.25},
       {2440, 3759, 441.8, 0.28}, {3759, 6607, 811.12, 0.33}, {6607, kTopBound, 1750.96, 0.35}}}},
    {"BiWeekly",
     {{{0, 102, 0, 0}, {102, 385, 0, 0.1}, {385, 1240, 28.3, 0.15}, {1240, 2817, 156.55, 0.25},
       {2817, 6025, 550.8, 0.28}, {6025, 13015, 1449.04, 0.33}, {13015, kTopBound, 3755.74, 0.35}}},
     {{{0, 308, 0, 0}, {308, 881, 0, 0.1}, {881, 2617, 57.3, 0.15}, {2617, 4881, 317.7, 0.25},
       {4881, 7517, 883.7, 0.28}, {7517, 13213, 1621.78, 0.33}, {13213, kTopBound, 3501.46, 0.35}}}},
    {"SemiMonthly",
     {{{0, 110, 0, 0}, {110, 417, 0, 0.1}, {417, 1343, 30.7, 0.15}, {1343, 3052, 169.6, 0.25},
       {3052, 6527, 596.85, 0.28}, {6527, 14100, 1569.85, 0.33}, {14100, kTopBound, 4068.94, 0.35}}},
     {{{0, 333, 0, 0}, {333, 954, 0, 0.1}, {954, 2835, 62.1, 0.15}, {2835, 5288, 344.25, 0.25},
       {5288, 8144, 957.5, 0.28}, {8144, 14315, 1757.18, 0.33}, {14315, kTopBound, 3793.61, 0.35}}}},
    {"Monthly",
     {{{0, 221, 0, 0}, {221, 833, 0, 0.1}, {833, 2687, 61.2, 0.15}, {2687, 6104, 339.3, 0.25},
       {6104, 13054, 1193.55, 0.28}, {13054, 28200, 3139.55, 0.33}, {28200, kTopBound, 8137.73, 0.35}}},
     {{{0, 667, 0, 0}, {667, 1908, 0, 0.1}, {1908, 5670, 124.1, 0.15}, {5670, 10575, 688.4, 0.25},
       {10575, 16288, 1914.65, 0.28}, {16288, 28629, 3514.29, 0.33}, {28629, kTopBound, 7586.82, 0.35}}}},
    {"Daily",
     {{{0, 10.2, 0, 0}, {10.2, 38.5, 0, 0.1}, {38.5, 124, 2.83, 0.15}, {124, 281.7, 15.66, 0.25},
       {281.7, 602.5, 55.09, 0.28}, {602.5, 1301.5, 144.91, 0.33}, {1301.5, kTopBound, 375.58, 0.35}}},
     {{{0, 30.8, 0, 0}, {30.8, 88.1, 0, 0.1}, {88.1, 261.7, 5.73, 0.15}, {261.7, 488.1, 31.77, 0.25},
       {488.1, 751.7, 88.37, 0.28}, {751.7, 1321.3, 162.18, 0.33}, {1321.3, kTopBound, 350.15, 0.35}}}},
}};

// The column names must match those of tblFedAllowance in the schema, as they are used for the
// insert.
DefaultRow allowanceRow(int key, const Allowance& allowance) {
    DefaultRow row{QStringLiteral("tblFedAllowance"), {}};
    row.record.integerColumn(QStringLiteral("fedAllowanceID"), key);
    row.record.column(QStringLiteral("paySchedule"), QString::fromUtf8(allowance.paySchedule));
    row.record.integerColumn(QStringLiteral("taxYear"), kTaxYear);
    row.record.doubleColumn(QStringLiteral("allowanceAmount"), allowance.amount);
    row.record.integerColumn(QStringLiteral("categoryID"), kPayrollCategory);
    return row;
}

// Single and married brackets share one table, so fileStatus and paySchedule together tell which
// set a row belongs to.
DefaultRow incomeRow(int key, const char* paySchedule, const char* fileStatus, const Bracket& bracket) {
    DefaultRow row{QStringLiteral("tblDefaultFedIncome"), {}};
    row.record.integerColumn(QStringLiteral("defaultFedIncomeID"), key);
    row.record.integerColumn(QStringLiteral("taxYear"), kTaxYear);
    row.record.integerColumn(QStringLiteral("employeeID"), kMasterEmployee);
    row.record.integerColumn(QStringLiteral("categoryID"), kPayrollCategory);
    row.record.doubleColumn(QStringLiteral("wageOver"), bracket.over);
    row.record.doubleColumn(QStringLiteral("wageNotOver"), bracket.notOver);
    row.record.doubleColumn(QStringLiteral("baseAmount"), bracket.base);
    row.record.doubleColumn(QStringLiteral("addPercent"), bracket.percent);
    row.record.column(QStringLiteral("fileStatus"), QString::fromUtf8(fileStatus));
    row.record.column(QStringLiteral("paySchedule"), QString::fromUtf8(paySchedule));
    return row;
}

}  // namespace

QVector<DefaultRow> payrollRows() {
    QVector<DefaultRow> rows;
    int key = 0;
    for (const Allowance& allowance : kAllowances) rows << allowanceRow(++key, allowance);
    // The income rows go into a table of their own, so their keys start again at 1.
    key = 0;
    // Each schedule takes 14 keys, seven single and then seven married. Weekly uses 1 to 14, so
    // the first married BiWeekly row gets 14 + 7 + 1 = 22. A schedule or bracket put in the middle
    // shifts the keys after it.
    for (const Schedule& schedule : kSchedules) {
        for (const Bracket& bracket : schedule.single) rows << incomeRow(++key, schedule.paySchedule, "Single", bracket);
        for (const Bracket& bracket : schedule.married) rows << incomeRow(++key, schedule.paySchedule, "Married", bracket);
    }
    return rows;
}

}  // namespace app

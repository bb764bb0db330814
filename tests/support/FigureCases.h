#pragma once
// Texts typed into the fields whose figure is stored, each with what the field makes of it: a
// text the field marks red, a figure past the largest or below the smallest a field takes, or
// the figure it stores. Every such field is tried with the whole table, through its window.
#include <QString>
#include <vector>

namespace testing_support {

// Missing: an empty field where that is no figure (an erased count).
enum class FigureOutcome { Marked, TooLarge, TooSmall, Missing, Stored };

struct FigureCase {
    QString typed;
    FigureOutcome outcome;
    double stored = 0;  // what a figure stored is kept as
};

// The fields of amounts, counts and hourly rates: digits with at most one point, maybe grouped.
inline std::vector<FigureCase> amountCases() {
    using enum FigureOutcome;
    return {
        {"nan", Marked},
        {"inf", Marked},
        {"e5", Marked},
        {"1e3", Marked},
        {"--1", Marked},
        {"-1", Marked},
        {"0x10", Marked},
        {QString::fromUtf8("\u0663"), Marked},  // Arabic-Indic digit three
        {"12abc", Marked},
        {"9 boxes", Marked},
        {"1.2.3", Marked},
        {" 1", Marked},
        {"12,5", Marked},
        {"1,0000", Marked},
        {"0,500", Marked},  // one half with a decimal comma, never five hundred
        {"00,500", Marked},
        {"1,500", Stored, 1500},
        {"0.5", Stored, 0.5},
        {"999999999.99", Stored, 999999999.99},
        {"999,999,999.99", Stored, 999999999.99},
        {"1,000.00", Stored, 1000},
        {"999999999.990000000001", TooLarge},
        {QString(400, u'9'), TooLarge},
        {"0.0000000001", Stored, 1e-10},
        {"0.00000000009999999999", TooSmall},
        {"0." + QString(323, u'0') + "49", TooSmall},
        {"1.00000000000000000001", Stored, 1},
        {".", Stored, 0},
        {"", Stored, 0},
    };
}

// A customer's tax rate: a fraction with a leading zero and at most eight decimals.
inline std::vector<FigureCase> rateCases() {
    using enum FigureOutcome;
    return {
        {"nan", Marked},   {"inf", Marked},        {"e5", Marked},         {"--1", Marked},
        {"0x10", Marked},  {QString::fromUtf8("\u0663"), Marked},         {"12abc", Marked},
        {".06", Marked},   {"6", Marked},          {"0,06", Marked},       {"0.123456789", Marked},
        {"0.06", Stored, 0.06}, {"0.00000001", Stored, 1e-8}, {"099999999", Stored, 99999999}, {"", Stored, 0},
    };
}

// What a field named `field` says of a case it refuses; empty for one it stores.
inline QString refusalOf(FigureOutcome outcome, const QString& field, bool rate = false) {
    switch (outcome) {
    case FigureOutcome::Marked:
        return rate ? QStringLiteral("Please enter the %1 as a fraction, such as 0.06.").arg(field)
                    : QStringLiteral("Please enter the %1 in digits with at most one point, such as 12.5.").arg(field);
    case FigureOutcome::TooLarge: return QStringLiteral("Please enter a %1 of at most 999,999,999.99.").arg(field);
    case FigureOutcome::TooSmall: return QStringLiteral("Please enter a %1 of at least 0.0000000001, or 0.").arg(field);
    case FigureOutcome::Missing:
        return QStringLiteral("The %1 is missing. Please enter it in digits with at most one point, such as 12.5.")
            .arg(field);
    case FigureOutcome::Stored: return {};
    }
    return {};
}

}  // namespace testing_support

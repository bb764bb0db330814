#pragma once
// One column of a list's raw values. A column of thousands of rows of one kind is kept compactly,
// without a QVariant per cell: keys, numbers, exact figures, amounts in whole cents, days, texts
// (as UTF-8), or texts taken from a few shared ones (a status, a customer's name). Any other
// values, and every value inserted or set later, are kept as QVariants: a compact column turns
// into one of QVariants at its first change.
#include "InternedTexts.h"
#include "Utf8Texts.h"
#include "platform/Decimal.h"
#include <QDate>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <limits>
#include <optional>
#include <variant>
#include <vector>

namespace platform {

class ListColumn {
public:
    ListColumn() = default;
    explicit ListColumn(qsizetype nulls) : cells_(QList<QVariant>(nulls)) {}
    static ListColumn ofKeys(std::vector<qint64> keys) { return ListColumn(Cells(std::move(keys))); }
    // A number without a value is NULL.
    static ListColumn ofNumbers(std::vector<std::optional<double>> numbers) {
        return ListColumn(Cells(std::move(numbers)));
    }
    // Figures worked out exactly; one without a value is NULL.
    static ListColumn ofDecimals(std::vector<std::optional<Decimal>> figures) {
        return ListColumn(Cells(std::move(figures)));
    }
    // Amounts shown to the cent, as money is, kept as their whole cents: each reads as its figure
    // rounded to the cent, exactly; one without a value is NULL.
    static ListColumn ofCents(const std::vector<std::optional<Decimal>>& amounts);
    // An invalid day is NULL.
    static ListColumn ofDays(std::vector<QDate> days) { return ListColumn(Cells(std::move(days))); }
    static ListColumn ofUtf8Texts(Utf8Texts texts) { return ListColumn(Cells(std::move(texts))); }
    // Each row's text by its place in `texts`; a place of -1 is NULL.
    static ListColumn ofSharedTexts(QStringList texts, std::vector<qint32> places) {
        return ofInterned(InternedTexts(std::move(texts), std::move(places)));
    }
    static ListColumn ofInterned(InternedTexts texts) { return ListColumn(Cells(std::move(texts))); }

    qsizetype size() const;
    QVariant value(qsizetype row) const;
    void insert(qsizetype row, QList<QVariant> values);
    void set(qsizetype row, QVariant value);
    void remove(qsizetype row);
    // The value of `fromRow` of `from` put in before `row`, or over it: kept compactly where both
    // columns are of one kind, so that a few rows read again change a long column cheaply.
    void insertFrom(qsizetype row, const ListColumn& from, qsizetype fromRow);
    void setFrom(qsizetype row, const ListColumn& from, qsizetype fromRow);
    // Every row of `more` after these, kept as insertFrom keeps them; at once for a column of
    // this one's kind.
    void append(const ListColumn& more);
    // The rows whose texts are likely the widest, found without formatting a cell: every row of a
    // column of at most `most` rows; else `most` rows spread evenly, with the smallest and the
    // largest number, the stored number of the longest decimal past the cents (a price shown with
    // all its decimals), and the longest text.
    std::vector<qsizetype> rowsToMeasure(qsizetype most) const;

private:
    struct Cents {
        static constexpr qint64 kNone = std::numeric_limits<qint64>::min();
        static constexpr qint64 kBeyond = kNone + 1;  // kept in `beyond`
        std::vector<qint64> cents;
        std::vector<std::pair<qsizetype, Decimal>> beyond;  // by row, in row order: past the range of cents
        QVariant value(qsizetype row) const;
    };
    using Cells = std::variant<QList<QVariant>, std::vector<qint64>, std::vector<std::optional<double>>,
                               std::vector<std::optional<Decimal>>, std::vector<QDate>, Utf8Texts, InternedTexts, Cents>;
    explicit ListColumn(Cells cells) : cells_(std::move(cells)) {}
    QList<QVariant>& values();  // turns a compact column into QVariants first
    // Runs `change` on this column's cells and the value of `fromRow` of `from` as kept there.
    template <class Change> void changeFrom(const ListColumn& from, qsizetype fromRow, Change change);

    Cells cells_;
};

}  // namespace platform

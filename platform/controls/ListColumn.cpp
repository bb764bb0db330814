/*
 * Holds a column's values in one of several forms, most of them compact, and reads each as a
 * QVariant on demand; operations find the form held through std::visit. Plain QVariants set or
 * inserted turn the column into QVariants through values(), while insertFrom, setFrom and append
 * keep a compact form where both columns share it. Amounts in cents are the exception: `beyond`
 * names rows by number, so changing a single row turns them into QVariants too, and only append
 * keeps them.
 */
#include "ListColumn.h"
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

// Joins several lambdas into one callable for std::visit. Overload resolution picks among them: a
// lambda naming the exact type wins over a generic `auto` one, which takes the forms left over.
template <class... Visits> struct Overloaded : Visits... {
    using Visits::operator()...;
};
// clang 14 does not yet deduce an aggregate's arguments from its initializers.
template <class... Visits> Overloaded(Visits...) -> Overloaded<Visits...>;

// Keeps the row of the smallest and of the largest value seen.
template <class Value> struct Extremes {
    // The first value seen becomes both extremes, as both rows start at -1. Strict comparisons
    // keep the earlier of equal values: 5, 3, 9, 3 in rows 0 to 3 leave `least` at row 1 and
    // `most` at row 2.
    void see(qsizetype row, const Value& value) {
        if (least < 0 || value < leastValue) {
            least = row;
            leastValue = value;
        }
        if (most < 0 || mostValue < value) {
            most = row;
            mostValue = value;
        }
    }
    // Adds nothing where no value was seen, as in a column of NULLs. A single value is both
    // extremes, so its row is added twice.
    void addTo(std::vector<qsizetype>& rows) const {
        for (const qsizetype row : {least, most})
            if (row >= 0) rows.push_back(row);
    }
    qsizetype least = -1, most = -1;
    Value leastValue{}, mostValue{};
};

// Keeps the row of the longest text seen.
struct Longest {
    // The first text counts even when it is empty; of equally long texts the earlier row stays.
    void see(qsizetype row, qsizetype length) {
        if (row_ < 0 || length > length_) {
            row_ = row;
            length_ = length;
        }
    }
    void addTo(std::vector<qsizetype>& rows) const {
        if (row_ >= 0) rows.push_back(row_);
    }
    qsizetype row_ = -1, length_ = 0;
};

// Keeps the row of the stored number whose shortest text, written out without an exponent, is
// the longest of those with decimals past the cents (a price is shown with all of them). Whole
// cents, most numbers, are known without writing them out; their texts grow with their size,
// which the extremes meet.
struct LongestFraction {
    void see(qsizetype row, double number) {
        const double cents = number * 100;
        // Rounding to whole cents and back must give the very same double. 19.99 comes back from
        // 1999 cents and is skipped; 0.125 gives 12.5 cents, comes back as 0.13 and is measured.
        // From 2^53 on a double no longer holds each whole number, so those are written out.
        if (std::abs(cents) < 0x1p53 && std::round(cents) / 100 == number) return;
        std::array<char, 400> text;  // the longest a double takes, "-0.000…5", has 327
        longest.see(row, std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed).ptr -
                             text.data());
    }
    void addTo(std::vector<qsizetype>& rows) const { longest.addTo(rows); }
    Longest longest;
};

}  // namespace

// Each row gets one entry in `cents`: its amount, or one of the two markers at the bottom of the
// qint64 range. An amount without whole cents in that range, or whose cents equal a marker, goes
// to `beyond` instead.
ListColumn ListColumn::ofCents(const std::vector<std::optional<Decimal>>& amounts) {
    Cents kept;
    kept.cents.reserve(amounts.size());
    for (const std::optional<Decimal>& amount : amounts) {
        const std::optional<long long> cents = amount ? amount->cents() : std::nullopt;
        if (!amount)
            kept.cents.push_back(Cents::kNone);
        else if (cents && *cents > Cents::kBeyond)
            kept.cents.push_back(*cents);
        else {
            // The size of `cents` is this row's number only until its marker is pushed, so this
            // comes first. Rows are taken in order, which leaves `beyond` sorted by row.
            kept.beyond.emplace_back(qsizetype(kept.cents.size()), amount->rounded(2));
            kept.cents.push_back(Cents::kBeyond);
        }
    }
    return ListColumn(Cells(std::move(kept)));
}

QVariant ListColumn::Cents::value(qsizetype row) const {
    const qint64 kept = cents[std::size_t(row)];
    if (kept == kNone) return {};
    if (kept != kBeyond) return QVariant::fromValue(Decimal::ofCents(kept));
    // The binary search needs `beyond` in row order. Its result is used without a check for the
    // end, so each kBeyond marker must have its entry there.
    const auto found = std::lower_bound(beyond.cbegin(), beyond.cend(), row,
                                        [](const auto& amount, qsizetype wanted) { return amount.first < wanted; });
    return QVariant::fromValue(found->second);
}

qsizetype ListColumn::size() const {
    return std::visit(Overloaded{[](const InternedTexts& shared) { return shared.size(); },
                                 [](const Utf8Texts& texts) { return texts.size(); },
                                 [](const Cents& amounts) { return qsizetype(amounts.cents.size()); },
                                 [](const auto& cells) { return qsizetype(cells.size()); }},
                      cells_);
}

// An empty optional, an invalid day and a null shared text each read as an invalid QVariant, so
// callers meet one kind of NULL whatever the form. Keys have no NULL. `row` must be within the
// column.
QVariant ListColumn::value(qsizetype row) const {
    return std::visit(
        Overloaded{[row](const QList<QVariant>& cells) { return cells[row]; },
                   [row](const std::vector<qint64>& keys) { return QVariant(qlonglong(keys[std::size_t(row)])); },
                   [row](const std::vector<std::optional<double>>& numbers) {
                       const std::optional<double>& number = numbers[std::size_t(row)];
                       return number ? QVariant(*number) : QVariant();
                   },
                   [row](const std::vector<std::optional<Decimal>>& amounts) {
                       const std::optional<Decimal>& amount = amounts[std::size_t(row)];
                       return amount ? QVariant::fromValue(*amount) : QVariant();
                   },
                   [row](const std::vector<QDate>& days) {
                       const QDate& day = days[std::size_t(row)];
                       return day.isValid() ? QVariant(day) : QVariant();
                   },
                   [row](const Utf8Texts& texts) { return QVariant(texts.text(row)); },
                   [row](const InternedTexts& shared) {
                       const QString* text = shared.text(row);
                       return text ? QVariant(*text) : QVariant();
                   },
                   [row](const Cents& amounts) { return amounts.value(row); }},
        cells_);
}

// The list is filled on the side, because size() and value() still read the compact cells_ until
// it is replaced. This makes a QVariant for each row, so the first such change to a long column
// costs the most.
QList<QVariant>& ListColumn::values() {
    if (!std::holds_alternative<QList<QVariant>>(cells_)) {
        QList<QVariant> values;
        values.reserve(size());
        for (qsizetype row = 0; row < size(); ++row) values.append(value(row));
        cells_ = std::move(values);
    }
    return std::get<QList<QVariant>>(cells_);
}

void ListColumn::insert(qsizetype row, QList<QVariant> inserted) {
    QList<QVariant>& cells = values();
    // An empty column takes the whole list over as it is, without moving the values one by one.
    if (cells.isEmpty()) {
        cells = std::move(inserted);
        return;
    }
    // Opens the gap with NULLs in one go, so the later rows shift once and not once for each
    // value. Two values put in before row 1 fill rows 1 and 2, and the old row 1 becomes row 3.
    cells.insert(row, inserted.size(), QVariant());
    for (qsizetype index = 0; index < inserted.size(); ++index) cells[row + index] = std::move(inserted[index]);
}

// The result can hold a few rows more than `most`, at most four, and can name a row twice, as an
// extreme may be in the even sample already.
std::vector<qsizetype> ListColumn::rowsToMeasure(qsizetype most) const {
    const qsizetype rows = size();
    std::vector<qsizetype> picked;
    if (rows <= most) {
        for (qsizetype row = 0; row < rows; ++row) picked.push_back(row);
        return picked;
    }
    // Multiplying before dividing spreads the remainder over the whole column: 2500 rows with
    // `most` at 1000 give rows 0, 2, 5, 7 and so on up to 2497.
    for (qsizetype step = 0; step < most; ++step) picked.push_back(step * rows / most);
    std::visit(Overloaded{[&](const QList<QVariant>& cells) {
                              // Cells of this form can differ in type, so texts and numbers are
                              // followed apart; a text's length says nothing against a number's
                              // size.
                              Extremes<double> numbers;
                              LongestFraction fractions;
                              Longest texts;
                              for (qsizetype row = 0; row < rows; ++row) {
                                  const QVariant& cell = cells[row];
                                  if (cell.typeId() == QMetaType::QString) texts.see(row, cell.toString().size());
                                  else if (cell.typeId() == QMetaType::Double || cell.typeId() == QMetaType::LongLong ||
                                           cell.typeId() == QMetaType::Int) {
                                      numbers.see(row, cell.toDouble());
                                      if (cell.typeId() == QMetaType::Double) fractions.see(row, cell.toDouble());
                                  }
                              }
                              numbers.addTo(picked);
                              fractions.addTo(picked);
                              texts.addTo(picked);
                          },
                          [&](const std::vector<qint64>& keys) {
                              // Both ends are needed, as a minus sign takes room too: among keys
                              // from -1000 to 999 the smallest has the longest text.
                              Extremes<qint64> extremes;
                              for (qsizetype row = 0; row < rows; ++row) extremes.see(row, keys[std::size_t(row)]);
                              extremes.addTo(picked);
                          },
                          [&](const std::vector<std::optional<double>>& numbers) {
                              Extremes<double> extremes;
                              LongestFraction fractions;
                              for (qsizetype row = 0; row < rows; ++row)
                                  if (const std::optional<double>& number = numbers[std::size_t(row)]) {
                                      extremes.see(row, *number);
                                      fractions.see(row, *number);
                                  }
                              extremes.addTo(picked);
                              fractions.addTo(picked);
                          },
                          [&](const std::vector<std::optional<Decimal>>& amounts) {
                              Extremes<Decimal> extremes;
                              for (qsizetype row = 0; row < rows; ++row)
                                  if (const std::optional<Decimal>& amount = amounts[std::size_t(row)])
                                      extremes.see(row, *amount);
                              extremes.addTo(picked);
                          },
                          [](const std::vector<QDate>&) {},  // days differ by a digit or two, which the sample meets
                          [&](const Utf8Texts& texts) {
                              // Bytes stand in for characters here, which spares decoding each
                              // text. A letter outside ASCII counts more than once, so the row
                              // picked is a likely longest, not a certain one.
                              Longest longest;
                              for (qsizetype row = 0; row < rows; ++row) longest.see(row, texts.bytes(row).size());
                              longest.addTo(picked);
                          },
                          [&](const InternedTexts& shared) {
                              Longest longest;
                              for (qsizetype row = 0; row < rows; ++row)
                                  if (const QString* text = shared.text(row)) longest.see(row, text->size());
                              longest.addTo(picked);
                          },
                          [&](const Cents& amounts) {
                              // Compared as Decimals, not as the raw cents: the markers kNone and
                              // kBeyond would pass for the smallest amounts, and those in `beyond`
                              // would not be compared by their figures.
                              Extremes<Decimal> extremes;
                              for (qsizetype row = 0; row < rows; ++row)
                                  if (const QVariant amount = amounts.value(row); !amount.isNull())
                                      extremes.see(row, amount.value<Decimal>());
                              extremes.addTo(picked);
                          }},
               cells_);
    return picked;
}

void ListColumn::set(qsizetype row, QVariant value) { values()[row] = std::move(value); }

// `change` gets this column's cells and the value in the matching form: bytes for Utf8Texts, a
// text pointer for InternedTexts, an element for the vectors. Where the forms differ, or are
// QVariants or cents, it gets QVariants on both sides.
template <class Change> void ListColumn::changeFrom(const ListColumn& from, qsizetype fromRow, Change change) {
    if (cells_.index() != from.cells_.index() || std::holds_alternative<QList<QVariant>>(cells_) ||
        std::holds_alternative<Cents>(cells_)) {
        change(values(), from.value(fromRow));
        return;
    }
    // Both columns hold the same form from here on, which each std::get relies on. The empty cases
    // were dealt with above and never run; the one for Cents also keeps the generic case, which
    // needs operator[], from being compiled for it.
    std::visit(Overloaded{[&](Utf8Texts& texts) { change(texts, std::get<Utf8Texts>(from.cells_).bytes(fromRow)); },
                          [&](InternedTexts& shared) { change(shared, std::get<InternedTexts>(from.cells_).text(fromRow)); },
                          [&](QList<QVariant>&) {},
                          [&](Cents&) {},
                          [&](auto& cells) {
                              const auto& other = std::get<std::decay_t<decltype(cells)>>(from.cells_);
                              change(cells, other[std::size_t(fromRow)]);
                          }},
               cells_);
}

// `row` may equal size(), which adds the value at the end, as append does. The last case serves
// every vector form; a vector of another element type never reaches it, as changeFrom compares the
// forms first.
void ListColumn::insertFrom(qsizetype row, const ListColumn& from, qsizetype fromRow) {
    changeFrom(from, fromRow, Overloaded{[row](Utf8Texts& texts, QByteArrayView bytes) { texts.insert(row, bytes); },
                                         [row](InternedTexts& shared, const QString* text) { shared.insert(row, text); },
                                         [row](QList<QVariant>& cells, QVariant value) { cells.insert(row, std::move(value)); },
                                         [row](auto& cells, auto value) { cells.insert(cells.begin() + row, std::move(value)); }});
}

// Unlike insertFrom, `row` must exist already, since its value is replaced in place.
void ListColumn::setFrom(qsizetype row, const ListColumn& from, qsizetype fromRow) {
    changeFrom(from, fromRow, Overloaded{[row](Utf8Texts& texts, QByteArrayView bytes) { texts.set(row, bytes); },
                                         [row](InternedTexts& shared, const QString* text) { shared.set(row, text); },
                                         [row](QList<QVariant>& cells, QVariant value) { cells[row] = std::move(value); },
                                         [row](auto& cells, auto value) { cells[std::size_t(row)] = std::move(value); }});
}

void ListColumn::append(const ListColumn& more) {
    // A new column holds an empty list of QVariants. Taking `more` whole lets it start in that
    // column's compact form instead of being filled with QVariants row by row.
    if (size() == 0) {
        *this = more;
        return;
    }
    // Different forms go row by row. The first insertFrom turns this column into QVariants, and
    // size() is read again each time, so each row lands after the one before.
    if (cells_.index() != more.cells_.index() || std::holds_alternative<QList<QVariant>>(cells_)) {
        for (qsizetype row = 0; row < more.size(); ++row) insertFrom(size(), more, row);
        return;
    }
    std::visit(Overloaded{[](QList<QVariant>&) {},
                          [&](Utf8Texts& texts) { texts.append(std::get<Utf8Texts>(more.cells_)); },
                          [&](InternedTexts& shared) { shared.append(std::get<InternedTexts>(more.cells_)); },
                          [&](Cents& amounts) {
                              const Cents& other = std::get<Cents>(more.cells_);
                              // Taken before the insertion, as it shifts the row numbers in
                              // `beyond`: after 3 rows here, an entry for row 1 of `more` belongs
                              // to row 4. The shifted rows all follow the present ones, so the
                              // order holds.
                              const auto first = qsizetype(amounts.cents.size());
                              amounts.cents.insert(amounts.cents.end(), other.cents.cbegin(), other.cents.cend());
                              for (const auto& [row, amount] : other.beyond) amounts.beyond.emplace_back(first + row, amount);
                          },
                          [&](auto& cells) {
                              const auto& other = std::get<std::decay_t<decltype(cells)>>(more.cells_);
                              cells.insert(cells.end(), other.cbegin(), other.cend());
                          }},
               cells_);
}

void ListColumn::remove(qsizetype row) {
    // Removing an entry from `cents` would leave the later row numbers in `beyond` one too high,
    // so the column becomes QVariants first and the Cents case below has nothing to do.
    if (std::holds_alternative<Cents>(cells_)) values();
    std::visit(Overloaded{[row](QList<QVariant>& cells) { cells.removeAt(row); },
                          [row](Utf8Texts& texts) { texts.remove(row); },
                          [row](InternedTexts& shared) { shared.remove(row); },
                          [](Cents&) {},
                          [row](auto& cells) { cells.erase(cells.begin() + row); }},
               cells_);
}

}  // namespace platform

#include "ListColumn.h"

namespace platform {

namespace {

template <class... Visits> struct Overloaded : Visits... {
    using Visits::operator()...;
};

}  // namespace

qsizetype ListColumn::size() const {
    return std::visit(Overloaded{[](const SharedTexts& shared) { return qsizetype(shared.places.size()); },
                                 [](const Utf8Texts& texts) { return texts.size(); },
                                 [](const auto& cells) { return qsizetype(cells.size()); }},
                      cells_);
}

QVariant ListColumn::value(qsizetype row) const {
    return std::visit(
        Overloaded{[row](const QList<QVariant>& cells) { return cells[row]; },
                   [row](const std::vector<qint64>& keys) { return QVariant(qlonglong(keys[std::size_t(row)])); },
                   [row](const std::vector<std::optional<double>>& numbers) {
                       const std::optional<double>& number = numbers[std::size_t(row)];
                       return number ? QVariant(*number) : QVariant();
                   },
                   [row](const std::vector<QDate>& days) {
                       const QDate& day = days[std::size_t(row)];
                       return day.isValid() ? QVariant(day) : QVariant();
                   },
                   [row](const Utf8Texts& texts) { return QVariant(texts.text(row)); },
                   [row](const SharedTexts& shared) {
                       const qint32 place = shared.places[std::size_t(row)];
                       return place < 0 ? QVariant() : QVariant(shared.texts[place]);
                   }},
        cells_);
}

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
    if (cells.isEmpty()) {
        cells = std::move(inserted);
        return;
    }
    cells.insert(row, inserted.size(), QVariant());
    for (qsizetype index = 0; index < inserted.size(); ++index) cells[row + index] = std::move(inserted[index]);
}

void ListColumn::set(qsizetype row, QVariant value) { values()[row] = std::move(value); }

void ListColumn::remove(qsizetype row) {
    std::visit(Overloaded{[row](QList<QVariant>& cells) { cells.removeAt(row); },
                          [row](Utf8Texts& texts) { texts.remove(row); },
                          [row](SharedTexts& shared) { shared.places.erase(shared.places.begin() + row); },
                          [row](auto& cells) { cells.erase(cells.begin() + row); }},
               cells_);
}

}  // namespace platform

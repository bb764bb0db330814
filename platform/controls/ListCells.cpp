#include "ListCells.h"
#include <algorithm>
#include <deque>

namespace platform {

namespace {

// Rows read together for a printout, which asks for them in order: the next stretches are read
// beside the drawing of the one in hand.
constexpr int kStretch = 8192;
constexpr int kStretchesAhead = 4;

}  // namespace

struct ListCells::Stretches {
    int inHand = -1;
    std::vector<ListColumn> columns;
    std::deque<std::pair<int, std::future<RowWindow>>> coming;
};

QString cellText(const QVariant& value, CellFormat format) {
    if (value.typeId() == QMetaType::QString) return value.toString();
    if (format) return format(value);
    return value.toString();
}

ListCells::ListCells() = default;

ListCells::ListCells(std::vector<ListColumn> columns, QList<CellFormat> formats, int rows)
    : columns_(std::move(columns)), formats_(std::move(formats)), rows_(rows) {}

ListCells::ListCells(std::shared_ptr<const RowSource> source, std::shared_ptr<const std::vector<RowKey>> keys,
                     QList<CellFormat> formats)
    : formats_(std::move(formats)), rows_(int(keys->size())), source_(std::move(source)), keys_(std::move(keys)) {}

ListCells::ListCells(const ListCells& other)
    : columns_(other.columns_), formats_(other.formats_), rows_(other.rows_), source_(other.source_), keys_(other.keys_) {}

ListCells& ListCells::operator=(const ListCells& other) {
    if (this != &other) *this = ListCells(other);
    return *this;
}

ListCells::ListCells(ListCells&& other) noexcept = default;
ListCells& ListCells::operator=(ListCells&& other) noexcept = default;
ListCells::~ListCells() = default;

// A stretch that cannot be read shows empty; the window that lists it said so when it opened.
const std::vector<ListColumn>& ListCells::columnsOfStretch(int stretch) const {
    if (!stretches_) stretches_ = std::make_unique<Stretches>();
    Stretches& stretches = *stretches_;
    if (stretches.inHand == stretch) return stretches.columns;
    const auto keysOf = [this](int at) {
        const int first = at * kStretch;
        return std::span(*keys_).subspan(std::size_t(first), std::size_t(std::min(kStretch, rows_ - first)));
    };
    const auto start = [&](int at) {
        const std::span<const RowKey> keys = keysOf(at);
        return source_->rowsBetweenApart(keys.front(), keys.back());
    };
    while (!stretches.coming.empty() && stretches.coming.front().first != stretch) stretches.coming.pop_front();
    if (stretches.coming.empty()) stretches.coming.emplace_back(stretch, start(stretch));
    std::future<RowWindow> reading = std::move(stretches.coming.front().second);
    stretches.coming.pop_front();
    for (int next = stretch + 1; next <= stretch + kStretchesAhead && next * kStretch < rows_; ++next)
        if (stretches.coming.empty() || stretches.coming.back().first < next) stretches.coming.emplace_back(next, start(next));
    stretches.inHand = stretch;
    try {
        stretches.columns = columnsOf(reading.get(), keysOf(stretch));
    } catch (const std::exception&) {
        stretches.columns.clear();
    }
    return stretches.columns;
}

QVariant ListCells::value(int row, int column) const {
    if (!source_)
        return column >= 0 && std::size_t(column) < columns_.size() ? columns_[std::size_t(column)].value(row) : QVariant();
    if (row < 0 || row >= rows_ || column < 0) return {};
    const std::vector<ListColumn>& columns = columnsOfStretch(row / kStretch);
    return std::size_t(column) < columns.size() ? columns[std::size_t(column)].value(row % kStretch) : QVariant();
}

}  // namespace platform

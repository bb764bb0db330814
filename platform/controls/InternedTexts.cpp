#include "InternedTexts.h"
#include "ListColumn.h"
#include <QStringEncoder>
#include <algorithm>

namespace platform {

namespace {

// The UTF-8 bytes of `text`, in a buffer of the thread's own rather than a new one for each text:
// good until the next call.
std::string_view utf8Of(const QString& text) {
    thread_local std::string utf8;
    QStringEncoder encoder(QStringEncoder::Utf8);
    utf8.resize(std::size_t(encoder.requiredSpace(text.size())));
    const char* end = encoder.appendToBuffer(utf8.data(), text);
    return {utf8.data(), std::size_t(end - utf8.data())};
}

}  // namespace

qint32 InternedTexts::placeOf(QByteArrayView utf8) {
    if (indexed_ < texts_.size()) indexHandedIn();
    return place(std::string_view(utf8.data(), std::size_t(utf8.size())), nullptr);
}

qint32 InternedTexts::placeOf(const QString* text) {
    if (!text) return -1;
    indexHandedIn();
    return place(utf8Of(*text), text);
}

void InternedTexts::indexHandedIn() {
    // The first place of a text handed in twice is the one found.
    for (; indexed_ < texts_.size(); ++indexed_) index_.emplace(keep(utf8Of(texts_[indexed_])), qint32(indexed_));
}

qint32 InternedTexts::place(std::string_view utf8, const QString* text) {
    auto found = index_.find(utf8);
    if (found == index_.end()) {
        found = index_.emplace(keep(utf8), qint32(texts_.size())).first;
        texts_.append(text ? *text : QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
        indexed_ = texts_.size();
    }
    return found->second;
}

std::string_view InternedTexts::keep(std::string_view utf8) {
    // Blocks of 64 KiB, or one of its own for a longer text.
    constexpr std::size_t kBlock = 64 * 1024;
    if (bytes_.empty() || utf8.size() > bytesLeft_) {
        lastBlock_ = std::max(kBlock, utf8.size());
        bytes_.push_back(std::make_unique_for_overwrite<char[]>(lastBlock_));
        bytesLeft_ = lastBlock_;
    }
    char* kept = bytes_.back().get() + (lastBlock_ - bytesLeft_);
    std::copy(utf8.begin(), utf8.end(), kept);
    bytesLeft_ -= utf8.size();
    return {kept, utf8.size()};
}

void InternedTexts::insert(qsizetype row, const QString* text) { places_.insert(places_.begin() + row, placeOf(text)); }

void InternedTexts::set(qsizetype row, const QString* text) { places_[std::size_t(row)] = placeOf(text); }

void InternedTexts::append(const InternedTexts& more) {
    // The very same texts, as a long list read in parts shares them.
    if (texts_.size() == more.texts_.size() && texts_.constData() == more.texts_.constData()) {
        places_.insert(places_.end(), more.places_.cbegin(), more.places_.cend());
        return;
    }
    index_.reserve(std::size_t(texts_.size() + more.texts_.size()));
    std::vector<qint32> moved(std::size_t(more.texts_.size()));
    for (qsizetype place = 0; place < more.texts_.size(); ++place)
        moved[std::size_t(place)] = placeOf(&more.texts_[place]);
    places_.reserve(places_.size() + more.places_.size());
    for (const qint32 place : more.places_) places_.push_back(place < 0 ? place : moved[std::size_t(place)]);
}

ListColumn InternedTexts::take() {
    index_.clear();
    bytes_.clear();
    bytesLeft_ = 0;
    indexed_ = 0;
    return ListColumn::ofInterned(std::exchange(*this, {}));
}

}  // namespace platform

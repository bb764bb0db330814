/*
 * Keeps each text as a span, a start and a length, over one buffer that only grows. Adding,
 * inserting or replacing a text writes bytes at the buffer's end and otherwise changes only the
 * spans, so a replaced text leaves its old bytes behind, and the order of the spans is the order
 * of the texts.
 */
#include "Utf8Texts.h"

namespace platform {

void Utf8Texts::append(QByteArrayView utf8) {
    // Taken before the bytes go in: after "ab", appending "cde" gives start 2 and length 3.
    spans_.push_back({buffer_.size(), utf8.size()});
    buffer_.append(utf8);
}

void Utf8Texts::append(const Utf8Texts& texts) {
    spans_.reserve(spans_.size() + texts.spans_.size());
    for (qsizetype index = 0; index < texts.size(); ++index) append(texts.bytes(index));
}

void Utf8Texts::insert(qsizetype index, QByteArrayView utf8) {
    spans_.insert(spans_.begin() + index, added(utf8));
}

void Utf8Texts::set(qsizetype index, QByteArrayView utf8) { spans_[std::size_t(index)] = added(utf8); }

// A text of this buffer's own is copied first: the buffer may move as it grows.
Utf8Texts::Span Utf8Texts::added(QByteArrayView utf8) {
    const Span span{buffer_.size(), utf8.size()};
    const bool own = !utf8.isEmpty() && utf8.data() >= buffer_.constData() &&
                     utf8.data() < buffer_.constData() + buffer_.size();
    buffer_.append(own ? utf8.toByteArray() : utf8);
    return span;
}

QByteArrayView Utf8Texts::bytes(qsizetype index) const {
    const Span& span = spans_[std::size_t(index)];
    return QByteArrayView(buffer_).sliced(span.start, span.length);
}

Utf8Texts Utf8Texts::picked(const std::vector<qsizetype>& indexes) const {
    Utf8Texts picked;
    // QByteArray shares its data until one side changes, so no bytes are copied and the old spans
    // stay valid here.
    picked.buffer_ = buffer_;
    picked.spans_.reserve(indexes.size());
    for (const qsizetype index : indexes) picked.spans_.push_back(spans_[std::size_t(index)]);
    return picked;
}

}  // namespace platform

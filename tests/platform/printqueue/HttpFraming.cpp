/*
 * Splits a byte stream into messages with a small state machine. The feed loop hands the bytes to
 * takeLine or takeBody by the current state and moves on by as many as were taken, so one call may
 * end a message and begin the next. Heads, chunk sizes and trailers gather in line_ until their
 * ending arrives, while body bytes go straight to the listener. Once a head is whole, its fields
 * decide how the body is framed.
 */
#include "HttpFraming.h"
#include <QList>
#include <algorithm>

namespace print_queue {

namespace {

const QByteArray kLineEnd = "\r\n";
const QByteArray kHeadEnd = "\r\n\r\n";

// The value of the head's field `name` (in lower case), trimmed; empty when it has none.
QByteArray field(const QByteArray& head, const QByteArray& name) {
    const QList<QByteArray> lines = head.split('\n');
    // Starts at 1 to pass over the request or status line, which may hold a colon of its own.
    for (qsizetype at = 1; at < lines.size(); ++at) {
        const qsizetype colon = lines[at].indexOf(':');
        if (colon > 0 && lines[at].left(colon).trimmed().toLower() == name) return lines[at].mid(colon + 1).trimmed();
    }
    return {};
}

}  // namespace

void HttpFraming::feed(const char* data, qsizetype size) {
    while (size > 0) {
        const bool inBody = state_ == State::Length || state_ == State::UntilClosed || state_ == State::ChunkData;
        const qsizetype taken = inBody ? takeBody(data, size) : takeLine(data, size);
        data += taken;
        size -= taken;
    }
}

qsizetype HttpFraming::takeLine(const char* data, qsizetype size) {
    const QByteArray& ending = state_ == State::Head ? kHeadEnd : kLineEnd;
    for (qsizetype at = 0; at < size; ++at) {
        // Gathered across calls, so an ending split between two feeds is still found.
        line_.append(data[at]);
        if (!line_.endsWith(ending)) continue;
        if (state_ == State::Head) {
            headDone();
        } else {
            lineDone();
        }
        return at + 1;
    }
    return size;
}

qsizetype HttpFraming::takeBody(const char* data, qsizetype size) {
    const qsizetype taken = state_ == State::UntilClosed ? size : qsizetype(std::min<qint64>(size, remaining_));
    listener_.body(data, taken);
    remaining_ -= taken;
    if (state_ != State::UntilClosed && remaining_ == 0) {
        if (state_ == State::Length) {
            messageDone();
        } else {
            state_ = State::ChunkEnd;
        }
    }
    return taken;
}

void HttpFraming::headDone() {
    const QByteArray head = std::exchange(line_, {});
    const bool hasBody = listener_.head(head);
    const QByteArray length = field(head, "content-length");
    if (!hasBody) {
        messageDone();
    } else if (field(head, "transfer-encoding").toLower() == "chunked") {
        state_ = State::ChunkSize;
    } else if (length.toLongLong() > 0) {
        state_ = State::Length;
        remaining_ = length.toLongLong();
    } else if (!length.isEmpty() || side_ == Side::Requests) {
        messageDone();
    } else {
        // Nothing leaves this state: with no length given, whatever still comes belongs to this
        // answer's body.
        state_ = State::UntilClosed;
    }
}

void HttpFraming::lineDone() {
    const QByteArray line = std::exchange(line_, {});
    switch (state_) {
    case State::ChunkSize:
        // The size is hexadecimal and may carry extensions: "1a;x=y" gives 26 bytes to come. Size
        // 0 is the last chunk and leads to the trailer.
        remaining_ = line.split(';').value(0).trimmed().toLongLong(nullptr, 16);
        state_ = remaining_ > 0 ? State::ChunkData : State::Trailer;
        break;
    // This line is only the line end that follows a chunk's content.
    case State::ChunkEnd: state_ = State::ChunkSize; break;
    // A field of the trailer is passed over; an empty line ends it.
    default:
        if (line == kLineEnd) messageDone();
        break;
    }
}

void HttpFraming::messageDone() {
    state_ = State::Head;
    line_.clear();
}

}  // namespace print_queue

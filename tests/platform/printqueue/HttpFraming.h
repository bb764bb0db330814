#pragma once
// Follows an HTTP/1.1 stream as it passes, message by message, without holding it: the head of
// each message, then its body as Content-Length or chunked transfer frames it. Enough of HTTP to
// tell where each request and answer between libcups and cupsd begins and ends.
#include <QByteArray>
#include <functional>

namespace print_queue {

class HttpFraming {
public:
    enum class Side { Requests, Answers };

    struct Listener {
        // A head is whole: its first line and fields. Returns false for a message without a body
        // whatever its fields say (an answer to HEAD, or one that only says 1xx, 204 or 304).
        std::function<bool(const QByteArray& head)> head;
        // The next bytes of the body's content, the framing left out.
        std::function<void(const char* data, qsizetype size)> body;
    };

    HttpFraming(Side side, Listener listener) : side_(side), listener_(std::move(listener)) {}

    void feed(const char* data, qsizetype size);

private:
    enum class State { Head, Length, UntilClosed, ChunkSize, ChunkData, ChunkEnd, Trailer };

    // Each step takes what it needs of the bytes and returns how many it took.
    qsizetype takeLine(const char* data, qsizetype size);
    qsizetype takeBody(const char* data, qsizetype size);
    void headDone();
    void lineDone();
    void messageDone();

    Side side_;
    Listener listener_;
    State state_ = State::Head;
    QByteArray line_;     // the head, or a chunk's size line, or the trailer, so far
    qint64 remaining_ = 0;  // of the body's content, or of the chunk
};

}  // namespace print_queue

#include "platform/printjob/server/QueueAnswer.h"
#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace platform {

namespace {

// The message's bytes, read from their start by ippReadIO.
struct MessageBytes {
    const QByteArray& bytes;
    qsizetype at = 0;
};

ssize_t readMessageBytes(void* context, ipp_uchar_t* buffer, size_t wanted) {
    auto* message = static_cast<MessageBytes*>(context);
    const size_t count = std::min(wanted, size_t(message->bytes.size() - message->at));
    std::memcpy(buffer, message->bytes.constData() + message->at, count);
    message->at += qsizetype(count);
    return ssize_t(count);
}

}  // namespace

QueueAnswer::QueueAnswer(http_t* http, http_status_t sent)
    // A "200 OK" read at once is the first line of a head read on as any other.
    : http_(http), status_(sent == HTTP_STATUS_OK ? HTTP_STATUS_CONTINUE : sent) {
    // A refusal read at once has been read whole.
    whole_ = status_ != HTTP_STATUS_CONTINUE && status_ != HTTP_STATUS_ERROR;
}

QueueAnswer::~QueueAnswer() { ippDelete(message_); }

QueueAnswer::QueueAnswer(QueueAnswer&& other) noexcept
    : http_(other.http_), status_(other.status_), bytes_(std::move(other.bytes_)), data_(std::move(other.data_)),
      message_(std::exchange(other.message_, nullptr)), whole_(other.whole_) {}

bool QueueAnswer::read() {
    if (whole_) return true;
    if (status_ == HTTP_STATUS_ERROR || !readHead() || !readMessage()) return false;
    whole_ = true;
    if (status_ != HTTP_STATUS_OK) return true;
    message_ = ippNew();
    MessageBytes bytes{bytes_};
    for (ipp_state_t state = IPP_STATE_IDLE; state != IPP_STATE_DATA;) {
        state = ippReadIO(&bytes, readMessageBytes, 1, nullptr, message_);
        // A message that cannot be read is no answer, as for libcups.
        if (state == IPP_STATE_ERROR) {
            status_ = HTTP_STATUS_ERROR;
            return true;
        }
    }
    data_ = bytes_.mid(bytes.at);
    return true;
}

// The server's interim "100 Continue" comes before the head of its answer.
bool QueueAnswer::readHead() {
    while (status_ == HTTP_STATUS_CONTINUE) {
        // Nothing was sent, or the answer went already.
        if (httpGetState(http_) == HTTP_STATE_WAITING) return false;
        const http_status_t status = httpUpdate(http_);
        if (status == HTTP_STATUS_ERROR) return false;
        status_ = status;
    }
    return true;
}

// The connection is waiting for a new request once the answer's last byte is read.
bool QueueAnswer::readMessage() {
    std::array<char, 4096> block{};
    for (;;) {
        const ssize_t got = httpRead2(http_, block.data(), block.size());
        if (got > 0) {
            bytes_.append(block.data(), got);
            continue;
        }
        return got == 0 && httpGetState(http_) == HTTP_STATE_WAITING;
    }
}

http_status_t QueueAnswer::headStatus() const { return whole_ ? status_ : HTTP_STATUS_ERROR; }

ipp_status_t QueueAnswer::status() const {
    if (headStatus() == HTTP_STATUS_OK) return ippGetStatusCode(message_);
    switch (headStatus()) {
    case HTTP_STATUS_NOT_FOUND: return IPP_STATUS_ERROR_NOT_FOUND;
    case HTTP_STATUS_REQUEST_TOO_LARGE: return IPP_STATUS_ERROR_REQUEST_ENTITY;
    case HTTP_STATUS_ERROR: return IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    default: return IPP_STATUS_ERROR_INTERNAL;
    }
}

QString QueueAnswer::statusText() const {
    if (headStatus() != HTTP_STATUS_OK) return QString::fromUtf8(httpStatus(headStatus()));
    const char* words = ippGetString(ippFindAttribute(message_, "status-message", IPP_TAG_TEXT), 0, nullptr);
    return QString::fromUtf8(words ? words : ippErrorString(status()));
}

int QueueAnswer::integer(const char* name) const {
    return ippGetInteger(ippFindAttribute(message_, name, IPP_TAG_INTEGER), 0);
}

QueueAnswer askServer(http_t* http, ipp_t* request, const char* resource) {
    for (;;) {
        QueueAnswer answer(http, cupsSendRequest(http, request, resource, ippLength(request)));
        // A server that asks for the user's credentials as the request begins is answered by
        // cupsSendRequest; one that asks once it has read the request, here.
        if (answer.read() && answer.headStatus() == HTTP_STATUS_UNAUTHORIZED &&
            cupsDoAuthentication(http, "POST", resource) == 0)
            continue;
        return answer;
    }
}

}  // namespace platform

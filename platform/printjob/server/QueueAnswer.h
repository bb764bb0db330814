#pragma once
// The print server's answer to a request the hand-over sent, read whole: its head, then its IPP
// message. libcups reads the message with a wait of its own, which ends after the connection's
// timeout (a quarter of a second here) whatever the connection's timeout callback says, so that a
// server slow between an answer's head and its message was taken for one that stopped answering.
// Here every wait is the connection's own: it lasts as long as the callback says, and an answer a
// callback stopped waiting for (at Cancel) can be read on later, from where it stopped.
#include <QByteArray>
#include <QString>
#include <cups/cups.h>

namespace platform {

class QueueAnswer {
public:
    // To the request just sent on `http`: `sent` is what cupsSendRequest returned, so
    // HTTP_STATUS_CONTINUE where the request went whole (HTTP_STATUS_OK with the answer's first
    // line read), HTTP_STATUS_ERROR where it did not, and the answer's status where the server
    // refused it at once.
    QueueAnswer(http_t* http, http_status_t sent);
    ~QueueAnswer();
    // To hand an answer part-read to another thread.
    QueueAnswer(QueueAnswer&& other) noexcept;
    QueueAnswer(const QueueAnswer&) = delete;
    QueueAnswer& operator=(const QueueAnswer&) = delete;

    // Reads on until the answer is whole; false when the connection's wait gave up first or the
    // connection failed.
    bool read();
    bool isWhole() const { return whole_; }
    // The server's HTTP status; HTTP_STATUS_ERROR where no answer came whole, and the connection
    // failed or was given up.
    http_status_t headStatus() const;
    // The IPP status and its words, with an HTTP refusal told as libcups tells it.
    ipp_status_t status() const;
    QString statusText() const;
    // The value of an integer attribute of the answer, 0 where it has none.
    int integer(const char* name) const;
    // The answer's IPP message, once whole; null where it has none.
    ipp_t* message() const { return message_; }
    // What follows the message (a PPD the server sends), once whole.
    QByteArray data() const { return data_; }

private:
    bool readHead();
    bool readMessage();

    http_t* http_;
    http_status_t status_;  // HTTP_STATUS_CONTINUE until the head is read
    QByteArray bytes_;      // of the message, as they come
    QByteArray data_;
    ipp_t* message_ = nullptr;
    bool whole_ = false;
};

// Sends `request` to `resource` on `http` and reads the answer, asking again with the user's
// credentials where the server asks for them (401 Unauthorized), and after no other answer: one
// that requires an encrypted connection is returned as any other.
QueueAnswer askServer(http_t* http, ipp_t* request, const char* resource);

}  // namespace platform

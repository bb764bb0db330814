#pragma once
// A connection of a hand-over's own to the print server. Every wait on it (for the connection,
// for room to write, for an answer) gives up once the work is cancelled, where libcups's own
// connection waits for a stopped server without end, and none gives up before.
#include "platform/printjob/apart/ApartWork.h"
#include <QByteArray>
#include <cups/cups.h>
#include <memory>

namespace platform {

// How often a wait on the server looks whether to give up.
inline constexpr double kQueueLookSeconds = 0.25;

// While it lives, libcups on this thread reaches the server only through the connections it is
// given: when the server does not answer, a look-up of a queue tries again through a connection
// of libcups's own, which would wait without end; pointed nowhere, that one fails at once.
class OwnConnectionsOnly {
public:
    // The server libcups would reach, read before it is pointed nowhere.
    OwnConnectionsOnly();
    ~OwnConnectionsOnly();
    OwnConnectionsOnly(const OwnConnectionsOnly&) = delete;
    OwnConnectionsOnly& operator=(const OwnConnectionsOnly&) = delete;

    const QByteArray& server() const { return server_; }

private:
    QByteArray server_;
};

class QueueConnection {
public:
    // For the hand-over of `work`: connecting stops too once it is cancelled.
    QueueConnection(const QByteArray& server, ApartWork& work);
    // To withdraw a job once the hand-over stopped, at Cancel too: connecting does not stop at
    // Cancel but gives up soon.
    static QueueConnection forWithdrawal(const QByteArray& server, ApartWork& work);
    ~QueueConnection();
    // To hand the connection, and a request left on it, to another thread.
    QueueConnection(QueueConnection&& other) noexcept;
    QueueConnection(const QueueConnection&) = delete;
    QueueConnection& operator=(const QueueConnection&) = delete;

    // Null when no connection could be made.
    http_t* http() const { return http_; }
    // Keeps the connection open until the program ends, so that a server that comes back reads
    // the request left on it, unanswered.
    void keepOpen();

private:
    friend class WaitsWithoutEnd;
    // Each wait goes on after every look unless the work is cancelled.
    void lookAtCancel() const;

    QueueConnection(const QByteArray& server, ApartWork& work, int connectMs, int* cancel);

    http_t* http_;
    ApartWork* work_;
};

// For a request libcups both sends and answers itself: it reads the answer's IPP message with a
// wait that ends after the connection's timeout whatever the timeout callback says, so that a
// short timeout, for a look at Cancel, would take a server slow between an answer's head and its
// message for one that stopped answering. While this lives, the connection's waits have no end of
// their own, and a thread of its own looks at the work instead: Cancel shuts the connection's reading side,
// which ends any wait on it at once. Afterwards the waits look at Cancel themselves again.
class WaitsWithoutEnd {
public:
    explicit WaitsWithoutEnd(QueueConnection& connection);
    ~WaitsWithoutEnd();
    WaitsWithoutEnd(const WaitsWithoutEnd&) = delete;
    WaitsWithoutEnd& operator=(const WaitsWithoutEnd&) = delete;

private:
    struct Watch;
    // On the watching thread, until the waits are the connection's own again.
    static void watch(const std::shared_ptr<Watch>& watch, int socket, const ApartWork& work);

    QueueConnection& connection_;
    std::shared_ptr<Watch> watch_;
};

}  // namespace platform

#include "platform/printjob/QueueConnection.h"
#include <utility>
#include <vector>

namespace platform {

namespace {

// No server listens on it.
constexpr char kNowhere[] = "/dev/null";
// As long as libcups's own connection waits to connect.
constexpr int kConnectMs = 30000;
// A server reached a moment ago connects at once, or not at all.
constexpr int kReconnectMs = 1000;
int keepWaiting(http_t*, void* work) { return static_cast<ApartWork*>(work)->cancelled() ? 0 : 1; }

// Connections left with a request the server has not read yet; closed when the thread ends.
struct KeptOpen {
    ~KeptOpen() {
        for (http_t* http : connections) httpClose(http);
    }
    std::vector<http_t*> connections;
};

thread_local KeptOpen keptOpen;

}  // namespace

OwnConnectionsOnly::OwnConnectionsOnly() : server_(cupsServer()) { cupsSetServer(kNowhere); }

OwnConnectionsOnly::~OwnConnectionsOnly() { cupsSetServer(nullptr); }

QueueConnection::QueueConnection(const QByteArray& server, ApartWork& work)
    : QueueConnection(server, work, kConnectMs, work.cancelFlag()) {}

QueueConnection QueueConnection::forWithdrawal(const QByteArray& server, ApartWork& work) {
    return QueueConnection(server, work, kReconnectMs, nullptr);
}

QueueConnection::QueueConnection(const QByteArray& server, ApartWork& work, int connectMs, int* cancel)
    : http_(httpConnect2(server.constData(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, connectMs, cancel)) {
    if (http_) httpSetTimeout(http_, kQueueLookSeconds, keepWaiting, &work);
}

QueueConnection::~QueueConnection() {
    if (http_) httpClose(http_);
}

QueueConnection::QueueConnection(QueueConnection&& other) noexcept : http_(std::exchange(other.http_, nullptr)) {}

void QueueConnection::keepOpen() {
    if (!http_) return;
    // Its waits must no longer look at a work that will be gone.
    httpSetTimeout(http_, kQueueLookSeconds, nullptr, nullptr);
    keptOpen.connections.push_back(std::exchange(http_, nullptr));
}

}  // namespace platform

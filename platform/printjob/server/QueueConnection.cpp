#include "platform/printjob/server/QueueConnection.h"
#include "platform/threads/ServingThread.h"
#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <sys/socket.h>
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
int keepWaitingWhateverHappens(http_t*, void*) { return 1; }
// The longest wait libcups can count: it counts them in milliseconds, in an int.
constexpr double kLongestWaitSeconds = std::numeric_limits<int>::max() / 1000;
constexpr std::chrono::milliseconds kLook(int(kQueueLookSeconds * 1000));

// Started by the print worker's work, so after the worker, which ends first: by then no
// connection waits without end.
ServingThread& watcher() {
    static ServingThread thread(QStringLiteral("print queue watch"));
    return thread;
}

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
    : http_(httpConnect2(server.constData(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, connectMs, cancel)),
      work_(&work) {
    lookAtCancel();
}

QueueConnection::~QueueConnection() {
    if (http_) httpClose(http_);
}

QueueConnection::QueueConnection(QueueConnection&& other) noexcept
    : http_(std::exchange(other.http_, nullptr)), work_(other.work_) {}

void QueueConnection::lookAtCancel() const {
    if (http_) httpSetTimeout(http_, kQueueLookSeconds, keepWaiting, work_);
}

void QueueConnection::keepOpen() {
    if (!http_) return;
    // Its waits must no longer look at a work that will be gone.
    httpSetTimeout(http_, kQueueLookSeconds, nullptr, nullptr);
    keptOpen.connections.push_back(std::exchange(http_, nullptr));
}

struct WaitsWithoutEnd::Watch {
    std::mutex mutex;
    std::condition_variable changed;
    bool over = false;  // under the mutex: the work is no longer to be looked at
};

WaitsWithoutEnd::WaitsWithoutEnd(QueueConnection& connection)
    : connection_(connection), watch_(std::make_shared<Watch>()) {
    http_t* http = connection.http();
    if (!http) return;
    httpSetTimeout(http, kLongestWaitSeconds, keepWaitingWhateverHappens, nullptr);
    watcher().add([watch = watch_, socket = httpGetFd(http), work = connection.work_] {
        WaitsWithoutEnd::watch(watch, socket, *work);
    });
}

WaitsWithoutEnd::~WaitsWithoutEnd() {
    {
        const std::lock_guard lock(watch_->mutex);
        watch_->over = true;
    }
    watch_->changed.notify_all();
    connection_.lookAtCancel();
}

void WaitsWithoutEnd::watch(const std::shared_ptr<Watch>& watch, int socket, const ApartWork& work) {
    std::unique_lock lock(watch->mutex);
    while (!watch->over) {
        if (work.cancelled()) {
            // The reading side alone: a request libcups has not sent yet still goes, and its
            // answer ends at once. With the writing side shut too, the request would fail to go,
            // and libcups would connect again and wait without end for a server that never answers.
            ::shutdown(socket, SHUT_RD);
            return;
        }
        watch->changed.wait_for(lock, kLook);
    }
}

}  // namespace platform

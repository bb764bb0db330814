#include "ServerRelay.h"
#include "HttpFraming.h"
#include <QFile>
#include <cerrno>
#include <algorithm>
#include <deque>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace print_queue {

namespace {

// What the relay holds for a side that does not take it, before it stops reading the other.
constexpr qsizetype kHeld = 64 * 1024;
// The IPP message begins with its version and its operation.
constexpr qsizetype kOperationEnd = 4;

sockaddr_un addressOf(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::copy_n(native.constData(), std::min<size_t>(size_t(native.size()), sizeof address.sun_path - 1),
                address.sun_path);
    return address;
}

// A connection to the server, blocking until it is made; -1 when none can be.
int connectTo(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = addressOf(path);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (fd >= 0) ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, O_NONBLOCK);
    return fd;
}

int listenOn(const QString& path) {
    ::unlink(QFile::encodeName(path).constData());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const sockaddr_un address = addressOf(path);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, SOMAXCONN) != 0) {
        if (fd >= 0) ::close(fd);
        return -1;
    }
    return fd;
}

// Reads what `fd` has into `into`; false once it is at its end or failed.
bool receive(int fd, QByteArray& into) {
    char buffer[16384];
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
    if (got > 0) into = QByteArray(buffer, got);
    return got > 0 || (got < 0 && (errno == EAGAIN || errno == EINTR));
}

// Writes what `fd` takes of `pending`; false once it takes nothing more.
bool sendSome(int fd, QByteArray& pending) {
    if (pending.isEmpty()) return true;
    const ssize_t sent = ::send(fd, pending.constData(), size_t(pending.size()), MSG_NOSIGNAL);
    if (sent > 0) pending.remove(0, sent);
    return sent >= 0 || errno == EAGAIN || errno == EINTR;
}

using Clock = std::chrono::steady_clock;

void drain(int fd) {
    char bytes[64];
    while (::read(fd, bytes, sizeof bytes) > 0) continue;
}

}  // namespace

// One client's connection and the server's that it is passed on to.
class ServerRelay::Connection {
public:
    Connection(ServerRelay& relay, int number, int client, int server)
        : relay_(relay), number_(number), client_(client), server_(server),
          holdingAll_(relay.holdsEveryAnswerOn(number)), late_(relay.lateness()),
          requests_(HttpFraming::Side::Requests,
                    {[this](const QByteArray& head) { return requestHead(head); },
                     [this](const char* data, qsizetype size) { requestBody(data, size); }}),
          answers_(HttpFraming::Side::Answers,
                   {[this](const QByteArray& head) { return answerHead(head); }, [](const char*, qsizetype) {}}) {}
    ~Connection() {
        ::close(client_);
        ::close(server_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // What to wait for: the client's entry, then the server's.
    // A side that ended and has nothing to take is left out: it would report its end without end.
    void addTo(std::vector<pollfd>& waits) const {
        waits.push_back(waitFor(client_, clientEnded_, toServer_, toClient_));
        waits.push_back(waitFor(server_, serverEnded_, toClient_, toServer_));
    }

    // When the earliest of what is passed late is due; none where nothing is.
    std::optional<Clock::time_point> nextDue() const {
        if (lateBytes_.empty()) return std::nullopt;
        return lateBytes_.front().first;
    }

    // After the wait, with the entries addTo added; false once the connection is over.
    bool step(const pollfd& client, const pollfd& server) {
        if (client.revents & (POLLIN | POLLHUP | POLLERR)) fromClient();
        if (server.revents & (POLLIN | POLLHUP | POLLERR)) fromServer();
        for (const Clock::time_point now = Clock::now(); !lateBytes_.empty() && lateBytes_.front().first <= now;
             lateBytes_.pop_front())
            toClient_.append(lateBytes_.front().second);
        // A side that takes nothing more may still have said something: it is read to its end.
        if (!sendSome(server_, toServer_)) serverTakesNoMore_ = true;
        if (!sendSome(client_, toClient_)) toClient_.clear();
        if (serverTakesNoMore_) toServer_.clear();
        if (clientEnded_ && toServer_.isEmpty() && !shutDown_) {
            // The client said all it will: the server reads to that end and still answers.
            ::shutdown(server_, SHUT_WR);
            shutDown_ = true;
        }
        return !(serverEnded_ && toClient_.isEmpty() && held_.isEmpty() && lateBytes_.empty());
    }

    // Passes on what was held of an answer.
    void letGo() {
        toClient_.append(std::exchange(held_, {}));
        holding_ = false;
        holdingAll_ = false;
    }

private:
    struct Asked {
        int operation = IPP_OP_CUPS_INVALID;
        bool head = false;  // an answer to HEAD has no body
        QByteArray start;   // of the body, until the operation is known
        qint64 bodyBytes = 0;
    };

    static pollfd waitFor(int fd, bool ended, const QByteArray& heldFrom, const QByteArray& heldFor) {
        const bool reading = !ended && heldFrom.size() < kHeld;
        const short events = short((reading ? POLLIN : 0) | (heldFor.isEmpty() ? 0 : POLLOUT));
        return {ended && heldFor.isEmpty() ? -1 : fd, events, 0};
    }

    void fromClient() {
        QByteArray data;
        if (!receive(client_, data)) {
            if (!std::exchange(clientEnded_, true)) relay_.clientClosed();
            return;
        }
        requests_.feed(data.constData(), data.size());
        if (act_) std::exchange(act_, nullptr)();
        toServer_.append(data);
    }

    // Fed a byte at a time, so that what follows the head of an answer to hold is held.
    void fromServer() {
        QByteArray data;
        if (!receive(server_, data)) {
            serverEnded_ = true;
            return;
        }
        QByteArray passed;
        for (const char byte : data) {
            const bool held = holding_ || holdingAll_;
            answers_.feed(&byte, 1);
            (held ? held_ : passed).append(byte);
        }
        if (late_.count() == 0)
            toClient_.append(passed);
        else if (!passed.isEmpty())
            lateBytes_.emplace_back(Clock::now() + late_, passed);
    }

    bool requestHead(const QByteArray& head) {
        asked_.push_back({IPP_OP_CUPS_INVALID, head.startsWith("HEAD "), {}, 0});
        return true;
    }

    void requestBody(const char* data, qsizetype size) {
        Asked& request = asked_.back();
        if (request.start.size() < kOperationEnd) {
            request.start.append(data, std::min(size, kOperationEnd - request.start.size()));
            if (request.start.size() == kOperationEnd)
                request.operation = (quint8(request.start[2]) << 8) | quint8(request.start[3]);
        }
        request.bodyBytes += size;
        if (request.operation != IPP_OP_CUPS_INVALID && !act_)
            act_ = relay_.takeAct(ipp_op_t(request.operation), request.bodyBytes);
    }

    bool answerHead(const QByteArray& head) {
        const int status = head.mid(head.indexOf(' ') + 1, 3).toInt();
        // "100 Continue" and its kin come before the answer itself.
        if (status >= 100 && status < 200) return false;
        const Asked request = asked_.empty() ? Asked{} : asked_.front();
        if (!asked_.empty()) asked_.pop_front();
        if (request.operation != IPP_OP_CUPS_INVALID) {
            relay_.answered(ipp_op_t(request.operation));
            holding_ = relay_.takeHold(ipp_op_t(request.operation), number_);
        }
        return !request.head && status != 204 && status != 304;
    }

    ServerRelay& relay_;
    int number_;  // of the relay's connections, from 1
    int client_;
    int server_;
    QByteArray toServer_;
    QByteArray toClient_;
    QByteArray held_;  // of an answer, while holding
    bool holding_ = false;
    bool holdingAll_;
    std::chrono::milliseconds late_;
    std::deque<std::pair<Clock::time_point, QByteArray>> lateBytes_;  // with when each is due
    bool clientEnded_ = false;
    bool serverEnded_ = false;  // a server that ended ends the connection once the client has what it said
    bool serverTakesNoMore_ = false;
    bool shutDown_ = false;
    std::deque<Asked> asked_;  // the requests not answered yet, the earliest first
    std::function<void()> act_;
    HttpFraming requests_;
    HttpFraming answers_;
};

ServerRelay::ServerRelay(const QString& socket, const QString& serverSocket)
    : socket_(socket), serverSocket_(serverSocket) {
    if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) return;
    thread_ = std::thread([this] { serve(); });
    setListening(true);
}

ServerRelay::~ServerRelay() {
    if (thread_.joinable()) {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        [[maybe_unused]] const ssize_t written = ::write(wake_[1], "x", 1);
        thread_.join();
    }
    for (int fd : wake_)
        if (fd >= 0) ::close(fd);
}

void ServerRelay::onRequest(ipp_op_t operation, qint64 bytes, std::function<void()> act) {
    const std::lock_guard lock(mutex_);
    actOperation_ = operation;
    actBytes_ = bytes;
    act_ = std::move(act);
}

void ServerRelay::forgetAct() {
    onRequest(IPP_OP_CUPS_INVALID, 0, nullptr);
    answerLate(std::chrono::milliseconds(0));
    letGo();
}

void ServerRelay::answerLate(std::chrono::milliseconds late) {
    const std::lock_guard lock(mutex_);
    late_ = late;
}

std::chrono::milliseconds ServerRelay::lateness() {
    const std::lock_guard lock(mutex_);
    return late_;
}

int ServerRelay::answers(ipp_op_t operation) {
    const std::lock_guard lock(mutex_);
    return answers_[operation];
}

int ServerRelay::connectionsClosedByClients() {
    const std::lock_guard lock(mutex_);
    return closedByClients_;
}

void ServerRelay::clientClosed() {
    const std::lock_guard lock(mutex_);
    ++closedByClients_;
}

void ServerRelay::holdAnswer(ipp_op_t operation) {
    const std::lock_guard lock(mutex_);
    holdOperation_ = operation;
    holdFromConnection_ = connectionsMade_ + 1;
}

bool ServerRelay::holdsAnAnswer() {
    const std::lock_guard lock(mutex_);
    return holding_;
}

void ServerRelay::holdEveryAnswer() {
    const std::lock_guard lock(mutex_);
    holdAllFromConnection_ = connectionsMade_ + 1;
}

bool ServerRelay::holdsEveryAnswerOn(int connection) {
    const std::lock_guard lock(mutex_);
    return holdAllFromConnection_ > 0 && connection >= holdAllFromConnection_;
}

void ServerRelay::letGo() {
    const std::lock_guard lock(mutex_);
    holdOperation_ = IPP_OP_CUPS_INVALID;
    holdAllFromConnection_ = 0;
    holding_ = false;
    lettingGo_ = true;
    [[maybe_unused]] const ssize_t written = ::write(wake_[1], "x", 1);
}

bool ServerRelay::takeHold(ipp_op_t operation, int connection) {
    const std::lock_guard lock(mutex_);
    if (operation != holdOperation_ || connection < holdFromConnection_) return false;
    holdOperation_ = IPP_OP_CUPS_INVALID;
    holding_ = true;
    return true;
}

int ServerRelay::nextConnection() {
    const std::lock_guard lock(mutex_);
    return ++connectionsMade_;
}

bool ServerRelay::takeLetGo() {
    const std::lock_guard lock(mutex_);
    return std::exchange(lettingGo_, false);
}

void ServerRelay::close() { setListening(false); }

void ServerRelay::open() { setListening(true); }

std::function<void()> ServerRelay::takeAct(ipp_op_t operation, qint64 bytes) {
    const std::lock_guard lock(mutex_);
    if (!act_ || operation != actOperation_ || bytes < actBytes_) return nullptr;
    return std::exchange(act_, nullptr);
}

void ServerRelay::answered(ipp_op_t operation) {
    const std::lock_guard lock(mutex_);
    ++answers_[operation];
}

void ServerRelay::setListening(bool listening) {
    std::unique_lock lock(mutex_);
    listening_ = listening;
    [[maybe_unused]] const ssize_t written = ::write(wake_[1], "x", 1);
    changed_.wait(lock, [&] { return listeningNow_ == listening; });
}

// Milliseconds until the earliest of what is passed late is due; -1 where nothing is.
int ServerRelay::untilDue(const std::vector<std::unique_ptr<Connection>>& connections) {
    std::optional<Clock::time_point> earliest;
    for (const auto& connection : connections)
        if (const std::optional<Clock::time_point> due = connection->nextDue(); due && (!earliest || *due < *earliest))
            earliest = due;
    if (!earliest) return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*earliest - Clock::now());
    return int(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

void ServerRelay::serve() {
    int listener = -1;
    std::vector<std::unique_ptr<Connection>> connections;
    for (;;) {
        {
            const std::lock_guard lock(mutex_);
            if (stopping_) break;
            if (listening_ != listeningNow_) {
                if (listening_) {
                    listener = listenOn(socket_);
                } else {
                    ::close(listener);
                    listener = -1;
                    ::unlink(QFile::encodeName(socket_).constData());
                }
                listeningNow_ = listening_;
                changed_.notify_all();
            }
        }
        std::vector<pollfd> waits{{wake_[0], POLLIN, 0}, {listener, POLLIN, 0}};
        for (const auto& connection : connections) connection->addTo(waits);
        if (::poll(waits.data(), nfds_t(waits.size()), untilDue(connections)) < 0) continue;
        drain(wake_[0]);
        if (takeLetGo())
            for (const auto& connection : connections) connection->letGo();
        if (waits[1].revents & POLLIN) {
            const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            const int server = client < 0 ? -1 : connectTo(serverSocket_);
            if (server >= 0) {
                connections.push_back(std::make_unique<Connection>(*this, nextConnection(), client, server));
            } else if (client >= 0) {
                ::close(client);
            }
        }
        // The entries of connections accepted just now are not among the waits yet.
        for (size_t at = 0, entry = 2; entry + 1 < waits.size(); entry += 2) {
            if (connections[at]->step(waits[entry], waits[entry + 1])) {
                ++at;
            } else {
                connections.erase(connections.begin() + qsizetype(at));
            }
        }
    }
    connections.clear();
    if (listener >= 0) ::close(listener);
    ::unlink(QFile::encodeName(socket_).constData());
}

}  // namespace print_queue

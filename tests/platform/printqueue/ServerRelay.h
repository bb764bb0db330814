#pragma once
// Between the print-queue tests and their CUPS server: a socket that passes each connection on to
// the server's, byte for byte both ways, and reads the requests and answers as they pass, so that
// a test can act on the server at the exact moment a request of a kind reaches it (stop it, kill
// it), know when the server has answered one, and hold an answer back after its head, as a server
// slow between the two. Else the bytes are held back only while the other side does not take
// them, as the kernel holds them between two sockets; or every answer is passed late, as by a
// server slow to answer. Runs on a thread of its own.
#include <QString>
#include <chrono>
#include <condition_variable>
#include <cups/ipp.h>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace print_queue {

class ServerRelay {
public:
    // Listens on `socket` and passes each connection on to `serverSocket`.
    ServerRelay(const QString& socket, const QString& serverSocket);
    ~ServerRelay();
    ServerRelay(const ServerRelay&) = delete;
    ServerRelay& operator=(const ServerRelay&) = delete;

    // Once a request of `operation` has passed `bytes` of its body (its IPP message, then its
    // document), before any byte read with the last of them reaches the server: runs `act` on the
    // relay's thread, once. A new act replaces one that did not come.
    void onRequest(ipp_op_t operation, qint64 bytes, std::function<void()> act);
    // Forgets an act or a hold (below) that did not come, and lets go of an answer held.
    void forgetAct();
    // How many requests of `operation` the server has answered.
    int answers(ipp_op_t operation);
    // How many connections their client has closed, the program giving up what it asked.
    int connectionsClosedByClients();
    // The answer to the next request of `operation` on a connection made from now on: its head
    // passes, the rest is held until letGo(), as a server slow between the two would send them.
    void holdAnswer(ipp_op_t operation);
    // Whether such an answer's head has passed and its rest is held.
    bool holdsAnAnswer();
    // Every answer on a connection made from now on, head and all, is held until letGo(), as a
    // server that takes requests and never answers them.
    void holdEveryAnswer();
    void letGo();
    // Every byte of an answer on a connection made from now on reaches the client `late` after the
    // server sent it, as from a server that answers each request that much later; forgetAct()
    // ends it for later connections.
    void answerLate(std::chrono::milliseconds late);
    // While closed the socket is gone and connections find no one, as where no print server runs.
    void close();
    void open();

private:
    class Connection;

    void serve();
    static int untilDue(const std::vector<std::unique_ptr<Connection>>& connections);
    // On the relay's thread, as a request's body grows: the act that is due, taken, or none.
    std::function<void()> takeAct(ipp_op_t operation, qint64 bytes);
    void answered(ipp_op_t operation);
    void clientClosed();
    // On the relay's thread, as the head of an answer to `operation` passes on a connection made
    // after the hold was asked for: whether its rest is to be held.
    bool takeHold(ipp_op_t operation, int connection);
    // Whether every answer on the connection numbered `connection` is held.
    bool holdsEveryAnswerOn(int connection);
    std::chrono::milliseconds lateness();
    // Once the rest of a held answer is let go, every connection passes what it held.
    bool takeLetGo();
    // The number of a connection just made.
    int nextConnection();
    // Has the relay's thread open or close the socket, and waits until it did.
    void setListening(bool listening);

    QString socket_;
    QString serverSocket_;
    int wake_[2] = {-1, -1};  // a pipe that ends the relay's wait for the sockets
    std::mutex mutex_;
    std::condition_variable changed_;
    // Under the mutex:
    bool listening_ = true;
    bool listeningNow_ = false;
    bool stopping_ = false;
    ipp_op_t actOperation_ = IPP_OP_CUPS_INVALID;
    qint64 actBytes_ = 0;
    std::function<void()> act_;
    std::map<int, int> answers_;
    ipp_op_t holdOperation_ = IPP_OP_CUPS_INVALID;
    int holdFromConnection_ = 0;  // the first connection whose answer may be held
    int holdAllFromConnection_ = 0;  // the first connection whose every answer is held; 0: none
    std::chrono::milliseconds late_{0};  // for connections made from now on
    bool holding_ = false;    // an answer's rest is held
    bool lettingGo_ = false;  // for the relay's thread to pass on what is held
    int connectionsMade_ = 0;
    int closedByClients_ = 0;
    // Last, so that it starts once everything it reads is there.
    std::thread thread_;
};

}  // namespace print_queue

#pragma once
// A CUPS server of the test's own: started from configuration files in a temporary folder,
// listening only on a socket there, without root and without touching the system's CUPS. It
// has one printer queue, stopped, so that every job stays in its spool folder to be read. The
// program reaches it through a relay (ServerRelay.h), which lets a test act on it at the exact
// moment a request arrives.
#include "ChildProcess.h"
#include "ServerRelay.h"
#include "SpooledJob.h"
#include <QList>
#include <QString>
#include <memory>
#include <sys/resource.h>

namespace print_queue {

class PrivateCups {
public:
    // The queue's name, as the print dialog offers it.
    static const QString kQueue;
    // The largest request the server reads.
    static constexpr qint64 kRequestLimit = 512 * 1024;

    // In `folder`, whose socket (socketIn) CUPS_SERVER must name before Qt first asks for
    // printers. Starts the server and makes the queue.
    explicit PrivateCups(const QString& folder);
    // Stops the server.
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    static QString socketIn(const QString& folder);

    bool isRunning() const { return note_.isEmpty(); }
    // Why the server or its queue could not be had.
    QString note() const { return note_; }
    // Every job the queue holds, the earliest first.
    QList<SpooledJob> jobs() const;
    // The ids of every job the server knows, queued, held or kept in its history.
    QStringList jobsOnServer();

    ServerRelay& relay() { return *relay_; }
    // The server's process, for a relay's act to stop or kill.
    pid_t serverId() const { return server_->id(); }

    // Stops the server where it is, as a slow or busy one seems to its clients, and lets it go
    // on; resume() returns once it answers again.
    void pause();
    bool resume();
    // Ends the server, as where none runs.
    void end();
    // A server that cannot write a file past `bytes`, as on a spool disk that is full.
    bool limitFiles(qint64 bytes);
    // Back to the server the tests begin with, whatever was done to it: running, taking
    // connections, no relay act waiting, no file limit; false, with the note set, when it
    // cannot be.
    bool recover();
    // The queue takes new jobs, or refuses them.
    bool setAccepting(bool accepting);
    // A stopped queue of `name` like the test's own, or described by the PPD `ppd` instead.
    bool addQueue(const QString& name, const QString& ppd = QString());
    bool removeQueue(const QString& name);
    // The queue's own default for an option of its PPD's ("Duplex=DuplexNoTumble").
    bool setQueueDefault(const QString& name, const QString& option);
    // A stopped class of printers of `name` holding `queue`; removed as a queue is.
    bool addClass(const QString& name, const QString& queue);

private:
    bool start();
    QString serverSocket() const;
    bool setFileLimit(rlim_t bytes);
    // Runs a CUPS command against this server; false, with the note set, when it fails.
    bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr);

    QString folder_;
    std::unique_ptr<ServerRelay> relay_;
    std::unique_ptr<testing_support::ChildProcess> server_;
    QString note_;
};

}  // namespace print_queue

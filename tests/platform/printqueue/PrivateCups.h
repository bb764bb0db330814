#pragma once
// A CUPS server of the test's own: started from configuration files in a temporary folder,
// listening only on a socket there, without root and without touching the system's CUPS. It
// has one printer queue, stopped, so that every job stays in its spool folder to be read.
#include "ChildProcess.h"
#include "SpooledJob.h"
#include <QList>
#include <QString>
#include <memory>

namespace print_queue {

class PrivateCups {
public:
    // The queue's name, as the print dialog offers it.
    static const QString kQueue;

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

    // Stops the server where it is, as a slow or busy one seems to its clients, and lets it go
    // on; resume() returns once it answers again.
    void pause();
    bool resume();
    // The queue takes new jobs, or refuses them.
    bool setAccepting(bool accepting);

private:
    bool start();
    bool makeQueue();
    // Runs a CUPS command against this server; false, with the note set, when it fails.
    bool run(const QString& program, const QStringList& arguments);

    QString folder_;
    std::unique_ptr<testing_support::ChildProcess> server_;
    QString note_;
};

}  // namespace print_queue

#pragma once
// A program the tests run and wait for, started with fork() and execvp() and collected with
// waitpid(): calls ThreadSanitizer intercepts and understands. QProcess starts its children with
// a clone() that shares the parent's memory, after which ThreadSanitizer no longer sees the
// starting thread's locks and reports races that are not there.
#include "Waits.h"
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <sys/types.h>

namespace testing_support {

// How a child runs besides its arguments: ChildSetup().variable("NAME", "value").errorsTo(...).
struct ChildSetup {
    enum class Errors { Captured, MergedWithOutput, Forwarded };

    QList<QPair<QString, QString>> environment;  // set on top of the test's own
    QString folder;                              // where it runs; the test's own folder when empty
    Errors errors = Errors::Captured;
    QList<int> ignoredSignals;                   // ignored from its start, as a shell's trap '' does
    bool endsWithTest = false;                   // killed when the thread that started it ends

    ChildSetup& variable(const QString& name, const QString& value) {
        environment.append({name, value});
        return *this;
    }
    ChildSetup& workingFolder(const QString& path) {
        folder = path;
        return *this;
    }
    ChildSetup& errorsTo(Errors where) {
        errors = where;
        return *this;
    }
    ChildSetup& ignoring(int signal) {
        ignoredSignals.append(signal);
        return *this;
    }
    // With `library` (a full path) preloaded, a shim of the tests' own, from a copy any user reaches
    // (whyNotPreloadable() tells where none can be).
    ChildSetup& preloading(const QString& library);
    // For a server that must not outlive a test process that dies.
    ChildSetup& endingWithTest() {
        endsWithTest = true;
        return *this;
    }
};

// What a child printed, and how it ended.
struct ChildEnd {
    bool ended = false;  // within the time given
    int exitCode = -1;   // -1 unless it exited
    int signal = 0;      // the signal that killed it, 0 if none did
    QByteArray output;
    QByteArray errors;

    bool succeeded() const { return ended && signal == 0 && exitCode == 0; }
};

// A child that runs while the test goes on; killed and collected with the object if still running.
// A program that cannot be started exits with 127.
class ChildProcess {
public:
    explicit ChildProcess(const QString& program, const QStringList& arguments = {}, const ChildSetup& setup = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t id() const { return pid_; }
    // Reads what it printed so far; false once it has ended.
    bool isRunning();
    // Waits up to `milliseconds` for `text` on its standard output; false when it ended first, or
    // the time ran out.
    bool waitForOutput(const QByteArray& text, int milliseconds);
    // Waits up to `milliseconds` for it to end, reading what it prints; false when it still runs.
    bool waitForEnd(int milliseconds);
    void sendSignal(int number);
    const ChildEnd& end() const { return end_; }

private:
    // Reads what the pipes hold, waiting up to `milliseconds` for something; false once both are closed.
    bool read(int milliseconds);
    // Collects its end when it has ended (waitpid with `options`), and what it printed before.
    void collect(int options);

    pid_t pid_ = -1;
    int outputPipe_ = -1;
    int errorPipe_ = -1;
    ChildEnd end_;
};

// Why a child cannot preload `library` here, or nothing: the loader splits its search path at ':'
// and ';' with no way to escape them, so the folder it is loaded from (the temporary folder, see
// ReachableCopy.h) may hold neither.
QString whyNotPreloadable(const QString& library);

// Runs the program to its end; killed, and `ended` false, when it takes longer than `milliseconds`.
ChildEnd runProgram(const QString& program, const QStringList& arguments = {}, const ChildSetup& setup = {},
                    int milliseconds = kEventWaitMs);

}  // namespace testing_support

#include "ChildProcess.h"
#include "ReachableCopy.h"
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace testing_support {

namespace {

// How often a wait looks whether the child has ended while it prints nothing.
constexpr int kLookMs = 10;
// A killed child ends once the kernel gets to it, which on a busy machine may take a while; only
// a child stuck in the kernel takes longer.
constexpr int kReapMs = 60000;

using Clock = std::chrono::steady_clock;

int msUntil(Clock::time_point deadline) {
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
}

// The test's environment with the setup's variables set on top.
std::vector<std::string> environmentFor(const ChildSetup& setup) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const QString name = QString::fromLocal8Bit(text.substr(0, text.find('=')));
        const bool replaced = std::any_of(setup.environment.begin(), setup.environment.end(),
                                          [&name](const auto& variable) { return variable.first == name; });
        if (!replaced) entries.push_back(text);
    }
    for (const auto& [name, value] : setup.environment)
        entries.push_back((name + '=' + value).toLocal8Bit().toStdString());
    return entries;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

void closeIfOpen(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

QString whyNotPreloadable(const QString& library) {
    const QString folder = QFileInfo(reachableCopy(library)).path();
    if (!folder.contains(':') && !folder.contains(';')) return {};
    return QStringLiteral("a shim is loaded from %1, whose path holds ':' or ';', which the loader cannot take in a "
                          "search path")
        .arg(folder);
}

ChildSetup& ChildSetup::preloading(const QString& library) {
    // Loaded from where any user reaches it, so also by a child run as another user.
    // The loader splits LD_PRELOAD at spaces and colons, with no way to escape them, and
    // LD_LIBRARY_PATH only at colons and semicolons: so the shim goes by its name alone, found in
    // its folder, whose path may hold a space.
    const QFileInfo file(reachableCopy(library));
    const QString searched = qEnvironmentVariable("LD_LIBRARY_PATH");
    // The sanitizer runtime would rather come first; a shim only passes calls on.
    const QString sanitizer = qEnvironmentVariable("ASAN_OPTIONS");
    return variable("LD_PRELOAD", file.fileName())
        .variable("LD_LIBRARY_PATH", file.path() + (searched.isEmpty() ? "" : ":") + searched)
        .variable("ASAN_OPTIONS", sanitizer + (sanitizer.isEmpty() ? "" : ":") + "verify_asan_link_order=0");
}

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments, const ChildSetup& setup) {
    // Everything the child needs is made before fork(): between fork() and exec() it only
    // redirects its standard files.
    std::vector<std::string> words{QFile::encodeName(program).toStdString()};
    for (const QString& argument : arguments) words.push_back(argument.toLocal8Bit().toStdString());
    std::vector<char*> argv = pointersTo(words);
    std::vector<std::string> environment = environmentFor(setup);
    std::vector<char*> envp = pointersTo(environment);
    const std::string folder = QFile::encodeName(setup.folder).toStdString();

    int output[2] = {-1, -1}, errors[2] = {-1, -1};
    const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const bool piped = nothing >= 0 && ::pipe2(output, O_CLOEXEC) == 0 && ::pipe2(errors, O_CLOEXEC) == 0;
    const pid_t parent = ::getpid();
    pid_ = piped ? ::fork() : -1;
    if (pid_ == 0) {
        if (setup.endsWithTest && (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent)) ::_exit(127);
        for (int number : setup.ignoredSignals) ::signal(number, SIG_IGN);
        ::dup2(nothing, STDIN_FILENO);
        ::dup2(output[1], STDOUT_FILENO);
        if (setup.errors == ChildSetup::Errors::Captured) ::dup2(errors[1], STDERR_FILENO);
        if (setup.errors == ChildSetup::Errors::MergedWithOutput) ::dup2(output[1], STDERR_FILENO);
        if (folder.empty() || ::chdir(folder.c_str()) == 0) ::execvpe(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    for (int fd : {nothing, output[1], errors[1]})
        if (fd >= 0) ::close(fd);
    outputPipe_ = output[0];
    errorPipe_ = errors[0];
    if (pid_ < 0) {
        // Not started: told as a program that cannot be.
        closeIfOpen(outputPipe_);
        closeIfOpen(errorPipe_);
        end_.ended = true;
        end_.exitCode = 127;
        return;
    }
    ::fcntl(outputPipe_, F_SETFL, O_NONBLOCK);
    ::fcntl(errorPipe_, F_SETFL, O_NONBLOCK);
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && !end_.ended) {
        ::kill(pid_, SIGKILL);
        collect(0);
    }
    closeIfOpen(outputPipe_);
    closeIfOpen(errorPipe_);
}

bool ChildProcess::read(int milliseconds) {
    pollfd pipes[2];
    int count = 0;
    for (int fd : {outputPipe_, errorPipe_})
        if (fd >= 0) pipes[count++] = {fd, POLLIN, 0};
    if (::poll(count ? pipes : nullptr, nfds_t(count), std::max(milliseconds, 0)) <= 0) return count > 0;
    for (int at = 0; at < count; ++at) {
        if (pipes[at].revents == 0) continue;
        int& fd = pipes[at].fd == outputPipe_ ? outputPipe_ : errorPipe_;
        QByteArray& into = pipes[at].fd == outputPipe_ ? end_.output : end_.errors;
        for (;;) {
            char buffer[4096];
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got > 0) {
                into.append(buffer, got);
                continue;
            }
            if (got < 0 && errno == EINTR) continue;
            if (got == 0 || errno != EAGAIN) closeIfOpen(fd);
            break;
        }
    }
    return outputPipe_ >= 0 || errorPipe_ >= 0;
}

void ChildProcess::collect(int options) {
    if (pid_ <= 0 || end_.ended) return;
    int status = 0;
    if (::waitpid(pid_, &status, options) != pid_) return;
    end_.ended = true;
    if (WIFEXITED(status)) end_.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) end_.signal = WTERMSIG(status);
    // What it printed before it ended is in the pipes; a child of its own that keeps them open is
    // not waited for.
    qsizetype before;
    do {
        before = end_.output.size() + end_.errors.size();
        if (!read(0)) break;
    } while (end_.output.size() + end_.errors.size() != before);
}

bool ChildProcess::isRunning() {
    read(0);
    collect(WNOHANG);
    return !end_.ended;
}

bool ChildProcess::waitForOutput(const QByteArray& text, int milliseconds) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        collect(WNOHANG);
        if (end_.output.contains(text)) return true;
        if (end_.ended || msUntil(deadline) <= 0) return false;
        read(std::min(msUntil(deadline), kLookMs));
    }
}

bool ChildProcess::waitForEnd(int milliseconds) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        collect(WNOHANG);
        if (end_.ended) return true;
        if (msUntil(deadline) <= 0) return false;
        read(std::min(msUntil(deadline), kLookMs));
    }
}

void ChildProcess::sendSignal(int number) {
    if (pid_ > 0 && !end_.ended) ::kill(pid_, number);
}

ChildEnd runProgram(const QString& program, const QStringList& arguments, const ChildSetup& setup, int milliseconds) {
    ChildProcess child(program, arguments, setup);
    if (child.waitForEnd(milliseconds)) return child.end();
    child.sendSignal(SIGKILL);
    child.waitForEnd(kReapMs);
    ChildEnd end = child.end();
    end.ended = false;
    return end;
}

}  // namespace testing_support

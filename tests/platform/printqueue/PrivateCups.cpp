#include "PrivateCups.h"
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <csignal>

namespace print_queue {

namespace {

// How long the server may take to start listening before the tests give up on it.
constexpr int kStartTries = 200;
constexpr int kStartPauseMs = 50;

const QStringList kSystemFolders{"/usr/sbin", "/sbin", "/usr/bin", "/bin"};
const QString kPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");

QString tool(const QString& name) { return QStandardPaths::findExecutable(name, kSystemFolders); }

bool write(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// Everything under the folder; the system group is root's, which every Debian has.
QString filesConfiguration(const QString& folder) {
    return QStringLiteral("ServerRoot %1/conf\n"
                          "RequestRoot %1/spool\n"
                          "TempDir %1/spool/tmp\n"
                          "CacheDir %1/cache\n"
                          "StateDir %1/state\n"
                          "ErrorLog %1/log/error_log\n"
                          "AccessLog %1/log/access_log\n"
                          "PageLog %1/log/page_log\n"
                          "SystemGroup root\n"
                          "FileDevice Yes\n")
        .arg(folder);
}

// Only the socket; no browsing; no one asked for a password; every job's attributes readable;
// control files written at once.
QString serverConfiguration(const QString& socket) {
    return QStringLiteral("Listen %1\n"
                          "Browsing Off\n"
                          "WebInterface No\n"
                          "LogLevel warn\n"
                          "DirtyCleanInterval 0\n"
                          "DefaultAuthType None\n"
                          "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                          "<Policy default>\n"
                          "  JobPrivateAccess all\n  JobPrivateValues none\n"
                          "  SubscriptionPrivateAccess all\n  SubscriptionPrivateValues none\n"
                          "  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                          "</Policy>\n")
        .arg(socket);
}

}  // namespace

const QString PrivateCups::kQueue = QStringLiteral("Cobaltquill_Queue");

PrivateCups::PrivateCups(const QString& folder) : folder_(folder) {
    if (start()) makeQueue();
}

PrivateCups::~PrivateCups() {
    if (!server_) return;
    server_->sendSignal(SIGCONT);
    server_->sendSignal(SIGTERM);
    server_->waitForEnd(10000);
}

QString PrivateCups::socketIn(const QString& folder) { return folder + "/cups.sock"; }

bool PrivateCups::start() {
    const QString cupsd = tool("cupsd");
    if (cupsd.isEmpty() || tool("lpadmin").isEmpty() || tool("cupsdisable").isEmpty() || !QFile::exists(kPpd)) {
        note_ = "no CUPS here: packages cups and printer-driver-cups-pdf are needed (scripts/setup.sh)";
        return false;
    }
    for (const char* sub : {"conf", "spool/tmp", "cache", "state", "log"}) QDir(folder_).mkpath(sub);
    if (!write(folder_ + "/cups-files.conf", filesConfiguration(folder_)) ||
        !write(folder_ + "/cupsd.conf", serverConfiguration(socketIn(folder_)))) {
        note_ = "the CUPS configuration could not be written in " + folder_;
        return false;
    }
    using testing_support::ChildSetup;
    server_ = std::make_unique<testing_support::ChildProcess>(
        cupsd, QStringList{"-f", "-c", folder_ + "/cupsd.conf", "-s", folder_ + "/cups-files.conf"},
        ChildSetup().errorsTo(ChildSetup::Errors::MergedWithOutput));
    for (int attempt = 0; attempt < kStartTries; ++attempt) {
        if (!server_->isRunning()) break;
        if (QFile::exists(socketIn(folder_))) return true;
        QThread::msleep(kStartPauseMs);
    }
    QFile log(folder_ + "/log/error_log");
    log.open(QIODevice::ReadOnly);
    note_ = "cupsd did not start: " + QString::fromUtf8(server_->end().output + log.readAll()).trimmed();
    return false;
}

bool PrivateCups::makeQueue() {
    return run("lpadmin", {"-p", kQueue, "-E", "-v", "file:///dev/null", "-P", kPpd}) &&
           run("cupsdisable", {kQueue});
}

bool PrivateCups::run(const QString& program, const QStringList& arguments) {
    using testing_support::ChildSetup;
    const auto setup =
        ChildSetup().variable("CUPS_SERVER", socketIn(folder_)).errorsTo(ChildSetup::Errors::MergedWithOutput);
    const testing_support::ChildEnd end = testing_support::runProgram(tool(program), arguments, setup);
    if (end.succeeded()) return true;
    note_ = program + " " + arguments.join(' ') + " failed: " + QString::fromUtf8(end.output).trimmed();
    return false;
}

void PrivateCups::pause() { server_->sendSignal(SIGSTOP); }

bool PrivateCups::resume() {
    server_->sendSignal(SIGCONT);
    return run("lpstat", {"-o"});
}

bool PrivateCups::setAccepting(bool accepting) { return run(accepting ? "cupsaccept" : "cupsreject", {kQueue}); }

QList<SpooledJob> PrivateCups::jobs() const {
    QList<SpooledJob> found;
    const QDir spool(folder_ + "/spool");
    for (const QString& control : spool.entryList({"c?????"}, QDir::Files, QDir::Name))
        found << SpooledJob(spool.filePath(control), spool.filePath("d" + control.mid(1) + "-001"));
    return found;
}

}  // namespace print_queue

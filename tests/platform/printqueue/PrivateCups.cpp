#include "PrivateCups.h"
#include "Waits.h"
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <csignal>
#include <sys/resource.h>

namespace print_queue {

namespace {

// How often the server is looked at while it starts: it says nothing when it listens.
constexpr int kStartLookMs = 50;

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
// control files written at once; requests up to the limit; as many jobs held as the tests of a
// process leave.
QString serverConfiguration(const QString& socket) {
    return QStringLiteral("Listen %1\n"
                          "MaxRequestSize %2\n"
                          "MaxJobs 0\n"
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
        .arg(socket)
        .arg(PrivateCups::kRequestLimit);
}

}  // namespace

const QString PrivateCups::kQueue = QStringLiteral("Cobaltquill_Queue");

PrivateCups::PrivateCups(const QString& folder)
    : folder_(folder), relay_(std::make_unique<ServerRelay>(socketIn(folder), serverSocket())) {
    if (start()) addQueue(kQueue);
}

PrivateCups::~PrivateCups() { end(); }

QString PrivateCups::socketIn(const QString& folder) { return folder + "/cups.sock"; }

QString PrivateCups::serverSocket() const { return folder_ + "/cupsd.sock"; }

bool PrivateCups::start() {
    const QString cupsd = tool("cupsd");
    if (cupsd.isEmpty() || tool("lpadmin").isEmpty() || tool("cupsdisable").isEmpty() || !QFile::exists(kPpd)) {
        note_ = "no CUPS here: packages cups and printer-driver-cups-pdf are needed (scripts/setup.sh)";
        return false;
    }
    for (const char* sub : {"conf", "spool/tmp", "cache", "state", "log"}) QDir(folder_).mkpath(sub);
    if (!write(folder_ + "/cups-files.conf", filesConfiguration(folder_)) ||
        !write(folder_ + "/cupsd.conf", serverConfiguration(serverSocket()))) {
        note_ = "the CUPS configuration could not be written in " + folder_;
        return false;
    }
    // A server killed before leaves its socket.
    QFile::remove(serverSocket());
    using testing_support::ChildSetup;
    // Ignoring SIGXFSZ, a server past its file limit fails the write, as on a full disk.
    server_ = std::make_unique<testing_support::ChildProcess>(
        cupsd, QStringList{"-f", "-c", folder_ + "/cupsd.conf", "-s", folder_ + "/cups-files.conf"},
        ChildSetup().errorsTo(ChildSetup::Errors::MergedWithOutput).ignoring(SIGXFSZ).endingWithTest());
    // Listening once its socket is there; a server that ends or never listens has failed.
    const QDeadlineTimer deadline(testing_support::kEventWaitMs);
    while (!server_->waitForEnd(kStartLookMs) && !deadline.hasExpired())
        if (QFile::exists(serverSocket())) return true;
    QFile log(folder_ + "/log/error_log");
    log.open(QIODevice::ReadOnly);
    note_ = "cupsd did not start: " + QString::fromUtf8(server_->end().output + log.readAll()).trimmed();
    return false;
}

bool PrivateCups::addQueue(const QString& name, const QString& ppd) {
    return run("lpadmin", {"-p", name, "-E", "-v", "file:///dev/null", "-P", ppd.isEmpty() ? kPpd : ppd}) &&
           run("cupsdisable", {name});
}

bool PrivateCups::addClass(const QString& name, const QString& queue) {
    return run("lpadmin", {"-p", queue, "-c", name}) && run("cupsaccept", {name}) && run("cupsdisable", {name});
}

bool PrivateCups::removeQueue(const QString& name) { return run("lpadmin", {"-x", name}); }

bool PrivateCups::setQueueDefault(const QString& name, const QString& option) {
    return run("lpadmin", {"-p", name, "-o", option});
}

bool PrivateCups::run(const QString& program, const QStringList& arguments, QByteArray* output) {
    using testing_support::ChildSetup;
    // Straight to the server: the relay sees only what the program asks.
    const auto setup =
        ChildSetup().variable("CUPS_SERVER", serverSocket()).errorsTo(ChildSetup::Errors::MergedWithOutput);
    const testing_support::ChildEnd end = testing_support::runProgram(tool(program), arguments, setup);
    if (output) *output = end.output;
    if (end.succeeded()) return true;
    note_ = program + " " + arguments.join(' ') + " failed: " + QString::fromUtf8(end.output).trimmed();
    return false;
}

void PrivateCups::pause() { server_->sendSignal(SIGSTOP); }

bool PrivateCups::resume() {
    server_->sendSignal(SIGCONT);
    return run("lpstat", {"-o"});
}

void PrivateCups::end() {
    if (!server_) return;
    server_->sendSignal(SIGCONT);
    server_->sendSignal(SIGTERM);
    server_->waitForEnd(testing_support::kEventWaitMs);
}

bool PrivateCups::limitFiles(qint64 bytes) { return setFileLimit(rlim_t(bytes)); }

bool PrivateCups::setFileLimit(rlim_t bytes) {
    const rlimit limit{bytes, RLIM_INFINITY};
    return ::prlimit(server_->id(), RLIMIT_FSIZE, &limit, nullptr) == 0;
}

bool PrivateCups::recover() {
    relay_->forgetAct();
    relay_->open();
    // Killed a moment ago, a server may not have ended yet: one that does not answer once it may
    // go on is waited for and started again.
    if (server_->isRunning() && resume()) return setFileLimit(RLIM_INFINITY);
    if (!server_->waitForEnd(testing_support::kEventWaitMs)) return false;
    note_.clear();
    return start();
}

bool PrivateCups::setAccepting(bool accepting) { return run(accepting ? "cupsaccept" : "cupsreject", {kQueue}); }

QStringList PrivateCups::jobsOnServer() {
    QByteArray listed;
    // A failure is listed, so that a comparison shows it.
    if (!run("lpstat", {"-W", "all", "-o"}, &listed)) return {"(" + note_ + ")"};
    QStringList ids;
    for (const QByteArray& line : listed.split('\n'))
        if (!line.trimmed().isEmpty()) ids << QString::fromUtf8(line.split(' ').value(0));
    return ids;
}

QList<SpooledJob> PrivateCups::jobs() const {
    QList<SpooledJob> found;
    const QDir spool(folder_ + "/spool");
    for (const QString& control : spool.entryList({"c?????"}, QDir::Files, QDir::Name))
        found << SpooledJob(spool.filePath(control), spool.filePath("d" + control.mid(1) + "-001"));
    return found;
}

}  // namespace print_queue

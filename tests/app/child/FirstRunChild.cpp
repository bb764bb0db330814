// The real first-run creation in a process of its own, so that a test can kill it part-way.
// COBALTQUILL_PAUSE_AT says where it stops, writes "paused" to standard output and waits to be
// killed: "N" before the Nth database statement, "commit" before the commit, "close" as the
// connection closes, "message" as the outcome is shown. Shown messages go to standard output.
#include "app/DefaultRows.h"
#include "app/IntializeDatabase.h"
#include "db/Schema.h"
#include "platform/Messages.h"
#include <QCoreApplication>
#include <cstdio>
#include <sqlite3.h>
#include <unistd.h>

namespace {

QByteArray pauseAt;
int statementsRun = 0;

[[noreturn]] void waitToBeKilled() {
    std::fputs("paused\n", stdout);
    std::fflush(stdout);
    for (;;) ::pause();
}

int traceStatement(unsigned kind, void*, void*, void* sqlText) {
    if (kind == SQLITE_TRACE_CLOSE) {
        if (pauseAt == "close") waitToBeKilled();
        return 0;
    }
    ++statementsRun;
    if (pauseAt == QByteArray::number(statementsRun) ||
        (pauseAt == "commit" && qstrcmp(static_cast<const char*>(sqlText), "commit") == 0))
        waitToBeKilled();
    return 0;
}

// Runs for every connection the program opens.
int traceConnection(sqlite3* connection, const char**, const sqlite3_api_routines*) {
    sqlite3_trace_v2(connection, SQLITE_TRACE_STMT | SQLITE_TRACE_CLOSE, traceStatement, nullptr);
    return SQLITE_OK;
}

class PrintedMessages : public platform::RecordingMessages {
public:
    void msgBox(const QString& text) override {
        std::printf("message: %s\n", text.toUtf8().constData());
        std::fflush(stdout);
        if (pauseAt == "message") waitToBeKilled();
    }
};

QString formText(const QString& control) {
    if (control == "txtFirstName") return QStringLiteral("Ada");
    if (control == "txtLastName") return QStringLiteral("Lovelace");
    if (control == "txtCompany") return QStringLiteral("Analytical Engines");
    if (control == "txtInvoice" || control == "txtEstimate" || control == "txtProjectNumber" || control == "txtPO")
        return QStringLiteral("1001");
    return QString();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    pauseAt = qgetenv("COBALTQUILL_PAUSE_AT");
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(traceConnection));
    platform::installMessages(std::make_unique<PrintedMessages>());
    const bool created = app::createCompanyDatabase(
        db::schemaStatements(), app::defaultRows(formText, QDateTime::currentDateTime(), QDate::currentDate()));
    return created ? 0 : 1;
}

#include "PdfKillTrials.h"
#include "PdfText.h"
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>

namespace pdf_kill {

namespace {

// Enough pages for the file to go out in several pieces.
constexpr int kPages = 600;
constexpr int kEarlierPages = 3;
// A child that has not ended after this long hangs; the trial ends it and says so.
constexpr int kHangMilliseconds = 60000;

struct Run {
    bool finished = false;
    bool killed = false;
    int writes = -1;
};

// With `killAt` the shim is preloaded: above 0 it kills just before that write-side call, at 0
// it only counts them.
Run runChild(const QString& file, int pages, const QString& word, std::optional<int> killAt = std::nullopt) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (killAt) {
        environment.insert("LD_PRELOAD", KILL_SHIM);
        environment.insert("COBALTQUILL_KILL_AT", QString::number(*killAt));
        const QString sanitizer = environment.value("ASAN_OPTIONS");
        environment.insert("ASAN_OPTIONS", sanitizer + (sanitizer.isEmpty() ? "" : ":") + "verify_asan_link_order=0");
    }
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(STAGED_PDF_CHILD, {"write", file, QString::number(pages), word});
    Run run;
    if (!child.waitForFinished(kHangMilliseconds)) {
        child.kill();
        child.waitForFinished();
        return run;
    }
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    run.killed = child.exitStatus() == QProcess::CrashExit;
    run.finished = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 && output.contains("\ndone\n");
    if (output.startsWith("writes: ")) run.writes = output.section('\n', 0, 0).mid(8).toInt();
    return run;
}

QStringList words(const QString& word, int pages) {
    QStringList list;
    for (int page = 1; page <= pages; ++page) list << word + QString::number(page);
    return list;
}

QStringList wordsOf(const QString& pdf) {
    QStringList list;
    for (const testing_support::PdfWord& word : testing_support::pdfWords(pdf)) list << word.text;
    return list;
}

}  // namespace

int writeSideCalls() {
    QTemporaryDir folder;
    const QString file = folder.filePath("statement.pdf");
    if (!runChild(file, kEarlierPages, "Old").finished) return -1;
    const Run run = runChild(file, kPages, "New", 0);
    return run.finished ? run.writes : -1;
}

void runTrial(int n, Figures& figures) {
    ++figures.trials;
    const QString trial = QStringLiteral("killed at write %1").arg(n);
    QTemporaryDir folder;
    const QString file = folder.filePath("statement.pdf");
    if (!runChild(file, kEarlierPages, "Old").finished) {
        figures.faults << trial + ": the earlier PDF could not be printed";
        return;
    }
    const Run killed = runChild(file, kPages, "New", n);
    if (killed.killed) ++figures.killed;
    else if (!killed.finished) figures.faults << trial + ": the printout neither ended nor was killed";
    if (!runChild(folder.filePath("next.pdf"), 1, "Next").finished) figures.faults << trial + ": the next printout failed";

    QStringList names = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeOne("next.pdf");
    if (!names.removeOne("statement.pdf")) {
        ++figures.lost;
        figures.faults << trial + ": the file is gone";
    } else {
        const QStringList printed = wordsOf(file);
        if (printed != words("Old", kEarlierPages) && printed != words("New", kPages)) {
            ++figures.mixed;
            figures.faults << trial + ": the file holds " + QString::number(printed.size()) + " pages of neither printout";
        }
    }
    if (!names.isEmpty()) {
        ++figures.leftovers;
        figures.faults << trial + ": left " + names.join(", ");
    }
}

}  // namespace pdf_kill

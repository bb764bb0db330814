#include "PdfKillTrials.h"
#include "ChildProcess.h"
#include "PdfText.h"
#include "ReadOnlyFolder.h"
#include "platform/printjob/StagedPdf.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

namespace pdf_kill {

namespace {

// Enough pages for the file to go out in several blocks (each page carries a picture of noise).
constexpr int kPages = 40;
constexpr int kEarlierPages = 3;
// A child that has not ended after this long hangs; the trial ends it and says so. A printout
// takes about a second and a half where a sanitizer watches, longer on a busy machine.
constexpr int kHangMilliseconds = 100000;

struct Run {
    bool finished = false;
    bool killed = false;
    int writes = -1;
};

// A trial's folders: the printouts', the user's cache (where a file written in place is staged)
// and another for the next printout.
class TrialFolders {
public:
    TrialFolders() {
        QDir(root_.path()).mkpath("printouts");
        QDir(root_.path()).mkpath("elsewhere");
    }
    QString file() const { return root_.filePath("printouts/statement.pdf"); }
    QString printouts() const { return root_.filePath("printouts"); }
    QString cache() const { return root_.filePath("cache"); }
    QString privateFolder() const { return root_.filePath("cache/cobaltquill-printing"); }
    QString next(Scenario scenario) const {
        return root_.filePath(scenario == Scenario::Beside ? "printouts/next.pdf" : "elsewhere/next.pdf");
    }

private:
    QTemporaryDir root_;
};

// With `killAt` the shim is preloaded: above 0 it kills just before that write-side call, at 0
// it only counts them.
Run runChild(const QString& file, const QString& cache, int pages, const QString& word,
             std::optional<int> killAt = std::nullopt) {
    using testing_support::ChildSetup;
    ChildSetup setup = ChildSetup().errorsTo(ChildSetup::Errors::Forwarded).variable("XDG_CACHE_HOME", cache);
    if (killAt) {
        setup.preloading(KILL_SHIM).variable("COBALTQUILL_KILL_AT", QString::number(*killAt));
    }
    const testing_support::ChildEnd end = testing_support::runProgram(
        STAGED_PDF_CHILD, {"write", file, QString::number(pages), word}, setup, kHangMilliseconds);
    Run run;
    if (!end.ended) return run;
    const QString output = QString::fromUtf8(end.output);
    run.killed = end.signal != 0;
    run.finished = end.succeeded() && output.contains("\ndone\n");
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

QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The earlier PDF, printed once for all the trials of the process and copied into each; empty
// when it could not be printed.
QString earlierPdf() {
    static const QTemporaryDir folder;
    static const QString file = [] {
        const QString path = folder.filePath("earlier.pdf");
        return runChild(path, folder.filePath("cache"), kEarlierPages, "Old").finished ? path : QString();
    }();
    return file;
}

// The next printout runs in this process: it clears what the killed one left, with the trial's
// cache as the user's.
bool printNext(const QString& file, const QString& cache) {
    const QByteArray savedCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    bool printed = false;
    {
        platform::StagedPdf next(file);
        next.clearLeftovers();
        printed = next.isReady() && next.device().write("%PDF-1.4\n%%EOF\n") > 0 && next.commit();
    }
    if (savedCache.isNull()) qunsetenv("XDG_CACHE_HOME");
    else qputenv("XDG_CACHE_HOME", savedCache);
    return printed;
}

bool printEarlier(const TrialFolders& folders) {
    return !earlierPdf().isEmpty() && QFile::copy(earlierPdf(), folders.file());
}

// For the in-place scenario the printouts' folder is made read-only while this lives.
void makeReadOnly(Scenario scenario, const TrialFolders& folders, std::optional<testing_support::ReadOnlyFolder>& readOnly) {
    if (scenario == Scenario::InPlace) readOnly.emplace(folders.printouts());
}

}  // namespace

bool canWriteInPlace() {
    const QTemporaryDir folder;
    return testing_support::ReadOnlyFolder(folder.path()).holds();
}

int writeSideCalls(Scenario scenario) {
    const TrialFolders folders;
    if (!printEarlier(folders)) return -1;
    std::optional<testing_support::ReadOnlyFolder> readOnly;
    makeReadOnly(scenario, folders, readOnly);
    const Run run = runChild(folders.file(), folders.cache(), kPages, "New", 0);
    return run.finished ? run.writes : -1;
}

void runTrial(Scenario scenario, int n, Figures& figures) {
    ++figures.trials;
    const QString trial = QStringLiteral("killed at write %1").arg(n);
    const TrialFolders folders;
    if (!printEarlier(folders)) {
        figures.faults << trial + ": the earlier PDF could not be printed";
        return;
    }
    std::optional<testing_support::ReadOnlyFolder> readOnly;
    makeReadOnly(scenario, folders, readOnly);
    const QString file = folders.file();
    const Run killed = runChild(file, folders.cache(), kPages, "New", n);
    if (killed.killed) ++figures.killed;
    else if (!killed.finished) figures.faults << trial + ": the printout neither ended nor was killed";
    if (!printNext(folders.next(scenario), folders.cache())) figures.faults << trial + ": the next printout failed";

    QStringList names = namesIn(folders.printouts()) + namesIn(folders.privateFolder());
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

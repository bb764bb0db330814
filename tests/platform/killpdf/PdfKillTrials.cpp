#include "PdfKillTrials.h"
#include "ChildProcess.h"
#include "OtherUsers.h"
#include "PdfText.h"
#include "ReadOnlyFolder.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace pdf_kill {

namespace {

constexpr int kEarlierPages = 3;
// A child that has not ended after this long hangs; the trial ends it and says so. A printout
// takes about a second and a half where a sanitizer watches, longer on a busy machine.
constexpr int kHangMilliseconds = 100000;

using other_users::kOwner;
using other_users::kPrinter;
using other_users::kSharedGroup;

// The earlier file's owner, group and mode, which the file keeps, and who prints over it.
struct Cast {
    uid_t owner;
    gid_t group;
    mode_t mode;
    bool printedByThePrinter;  // else by the test's own user
    bool noUnnamedFiles = false;  // the file system makes no file without a name
};

Cast castOf(Scenario scenario) {
    switch (scenario) {
    // The test's own user's file, below.
    case Scenario::Beside:
    case Scenario::InPlace: break;
    case Scenario::BesideNamedFromTheStart: return {::geteuid(), ::getegid(), 0640, false, true};
    // Set-group-id, which a change of owner or group clears.
    case Scenario::AnotherUsersFile: return {kOwner, kSharedGroup, 02775, false};
    case Scenario::SharedGroupsFile: return {kPrinter, kSharedGroup, 02775, true};
    // A write by another than the owner clears set-id bits, so this one has none.
    case Scenario::FileNotToBeGiven: return {kOwner, kSharedGroup, 0664, true};
    }
    return {::geteuid(), ::getegid(), 0640, false};
}

struct Run {
    bool finished = false;
    bool killed = false;
    QList<Call> calls;  // counted by the shim
    QStringList told;   // by a start
};

// A trial's folders: the printouts', the user's cache (where a file written in place is staged),
// another for the next printout, and the printing user's runtime folder; all of them the
// printing user's.
class TrialFolders {
public:
    explicit TrialFolders(const Cast& cast) {
        ::chmod(QFile::encodeName(root_.path()).constData(), 0755);
        for (const char* folder : {"printouts", "elsewhere", "cache", "runtime"}) {
            QDir(root_.path()).mkpath(folder);
            if (cast.printedByThePrinter)
                ::chown(QFile::encodeName(root_.filePath(folder)).constData(), kPrinter, kPrinter);
        }
        ::chmod(QFile::encodeName(root_.filePath("runtime")).constData(), 0700);
    }
    // What the shim told a call was done to: it names files with their links followed.
    Call::Target targetOf(const QString& path) const {
        const QString root = QFileInfo(root_.path()).canonicalFilePath();
        const QString folder = QFileInfo(path).path();
        const QString name = QFileInfo(path).fileName();
        const bool held = name.startsWith(".statement.pdf.printing-");
        using Target = Call::Target;
        if (path == root + "/printouts/statement.pdf") return Target::TheFile;
        if (path == root + "/printouts") return Target::ThePrintoutsFolder;
        if (folder == root + "/printouts" && held) return Target::TheStagedFileBeside;
        // As the shim names a file made with no name.
        if (folder == root + "/printouts" && name.startsWith('#')) return Target::TheUnnamedFileBeside;
        if (path == root + "/cache/cobaltquill-printing") return Target::ThePrivateFolder;
        if (folder != root + "/cache/cobaltquill-printing") return Target::Other;
        if (held) return Target::TheStagedFile;
        if (name.startsWith(".statement.pdf.beside-")) return Target::TheBesideRecord;
        if (!name.startsWith(".copy-")) return Target::Other;
        return name.contains(".partial-") ? Target::TheUnplacedRecord : Target::TheRecord;
    }
    // The shim's pattern of the paths a call to `target` acts on.
    QString patternOf(Call::Target target) const {
        QString root = QFileInfo(root_.path()).canonicalFilePath();
        for (const char* special : {"\\", "*", "?", "["}) root.replace(special, QStringLiteral("\\") + special);
        const QString inPrivate = root + "/cache/cobaltquill-printing/";
        using Target = Call::Target;
        switch (target) {
        case Target::TheFile: return root + "/printouts/statement.pdf";
        case Target::ThePrintoutsFolder: return root + "/printouts";
        case Target::TheStagedFileBeside: return root + "/printouts/.statement.pdf.printing-*";
        case Target::TheUnnamedFileBeside: return root + "/printouts/#*";
        case Target::ThePrivateFolder: return root + "/cache/cobaltquill-printing";
        case Target::TheBesideRecord: return inPrivate + ".statement.pdf.beside-*";
        case Target::TheStagedFile: return inPrivate + ".statement.pdf.printing-*";
        // Its suffix's 13 digits and letters, and nothing after them.
        case Target::TheRecord: return inPrivate + ".copy-" + QString(13, '?');
        case Target::TheUnplacedRecord: return inPrivate + ".copy-*.partial-*";
        case Target::Other: break;
        }
        return {};
    }
    QString file() const { return root_.filePath("printouts/statement.pdf"); }
    QString printouts() const { return root_.filePath("printouts"); }
    QString elsewhere() const { return root_.filePath("elsewhere"); }
    QString cache() const { return root_.filePath("cache"); }
    QString runtime() const { return root_.filePath("runtime"); }
    QString privateFolder() const { return root_.filePath("cache/cobaltquill-printing"); }
    // Where the next printout goes: never into the file's folder, whose leftovers it would clear.
    QString next() const { return root_.filePath("elsewhere/next.pdf"); }

private:
    QTemporaryDir root_;
};

// What the child does: prints `pages` pages reading "<word><n>" into `file`; starts as the
// program does, telling what the user was told; or starts and then prints.
QStringList printing(const QString& file, int pages, const QString& word) {
    return {"write", file, QString::number(pages), word};
}
const QStringList kStart{"start"};
QStringList startThenPrint(const QString& next) { return kStart + printing(next, 1, "Next"); }

// Runs the child with `arguments`, as the user the cast names. With `killAt` the shim is
// preloaded, and kills where it says or only counts the calls. `halfway`: a write killed at goes
// half-way first.
Run runChild(const QStringList& arguments, const TrialFolders& folders, const Cast& cast,
             const std::optional<KillPoint>& killAt = std::nullopt, bool halfway = false) {
    using testing_support::ChildSetup;
    ChildSetup setup = ChildSetup()
                           .errorsTo(ChildSetup::Errors::Forwarded)
                           .variable("XDG_CACHE_HOME", folders.cache())
                           .variable("XDG_RUNTIME_DIR", folders.runtime());
    if (killAt) {
        QStringList steps;
        for (const Step& step : killAt->steps) steps << step.action + ' ' + folders.patternOf(step.target);
        setup.preloading(KILL_SHIM)
            .variable("COBALTQUILL_KILL_AT", QString::number(killAt->call))
            .variable("COBALTQUILL_KILL_AT_STEPS", steps.join('\n'));
        if (halfway) setup.variable("COBALTQUILL_KILL_HALFWAY", "1");
        if (cast.noUnnamedFiles) setup.variable("COBALTQUILL_NO_UNNAMED_FILES", "1");
    }
    const testing_support::ChildEnd end =
        cast.printedByThePrinter
            ? testing_support::runProgram("setpriv", other_users::asThePrinter(STAGED_PDF_CHILD, arguments), setup,
                                          kHangMilliseconds)
            : testing_support::runProgram(STAGED_PDF_CHILD, arguments, setup, kHangMilliseconds);
    Run run;
    if (!end.ended) return run;
    const QString output = QString::fromUtf8(end.output);
    run.killed = end.signal != 0;
    run.finished = end.succeeded() && output.split('\n').contains("done");
    for (const QString& line : output.split('\n')) {
        if (line.startsWith("told: ")) run.told << line.mid(6);
        if (!line.startsWith("call: ")) continue;
        const QString call = line.mid(6);
        run.calls.append({call.section(' ', 0, 0), folders.targetOf(call.section(' ', 1))});
    }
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

// The earlier PDF, its pages reading "Old<n>", made once for all the trials of the process.
const QByteArray& earlierPdf() {
    static const QByteArray bytes = [] {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        for (int page = 1; page <= kEarlierPages; ++page) {
            if (page > 1) writer.newPage();
            painter.drawText(200, 400, QStringLiteral("Old%1").arg(page));
        }
        painter.end();
        return buffer.data();
    }();
    return bytes;
}

// The earlier file, with the owner, group and mode of the cast: given to them in that order, as a
// change of owner or group clears the set-id bits.
bool printEarlier(const TrialFolders& folders, const Cast& cast) {
    const QByteArray file = QFile::encodeName(folders.file());
    QFile earlier(folders.file());
    return earlier.open(QIODevice::WriteOnly) && earlier.write(earlierPdf()) == earlierPdf().size() &&
           earlier.flush() && ::chown(file.constData(), cast.owner, cast.group) == 0 &&
           ::chmod(file.constData(), cast.mode) == 0;
}

// For the in-place scenario the printouts' folder is made read-only while this lives.
void makeReadOnly(Scenario scenario, const TrialFolders& folders, std::optional<testing_support::ReadOnlyFolder>& readOnly) {
    if (scenario == Scenario::InPlace) readOnly.emplace(folders.printouts());
}

bool canWriteInPlace() {
    const QTemporaryDir folder;
    return testing_support::ReadOnlyFolder(folder.path()).holds();
}

// What changed of the file's owner, group and mode; empty when nothing did.
QString changeOfHands(const QString& file, const Cast& cast) {
    struct stat info {};
    if (::lstat(QFile::encodeName(file).constData(), &info) != 0) return QStringLiteral("cannot be looked at");
    if (info.st_uid == cast.owner && info.st_gid == cast.group && (info.st_mode & 07777) == cast.mode) return {};
    return QStringLiteral("is %1:%2 %3, was %4:%5 %6")
        .arg(info.st_uid)
        .arg(info.st_gid)
        .arg(info.st_mode & 07777, 0, 8)
        .arg(cast.owner)
        .arg(cast.group)
        .arg(cast.mode, 0, 8);
}

// What the file holds; empty where there is none.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ino_t inodeOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// A new file under the name takes back the inode of the one removed where the file system gives
// a new file the lowest inode free near its folder, as ext4 does, once the files made first have
// taken those that other tests freed below it.
constexpr int kMakingsAgain = 1024;

// The file changed as `meanwhile` says, `another` its new content. False where it could not be;
// `whySkipped` says so where the file system never gave the inode back.
bool changeTheFile(const QString& file, Meanwhile meanwhile, const QByteArray& another, QString& whySkipped) {
    switch (meanwhile) {
    case Meanwhile::Removed: return QFile::remove(file);
    // The other file made while the earlier one stands, so that it cannot take its inode.
    case Meanwhile::Replaced:
        return writeFile(file + ".new", another) && QFile::remove(file) && QFile::rename(file + ".new", file);
    case Meanwhile::CopiedOver: return writeFile(file, another);
    case Meanwhile::MadeAgain: break;
    }
    const ino_t inode = inodeOf(file);
    if (!QFile::remove(file)) return false;
    QStringList aside;
    bool madeAgain = false;
    bool failed = false;
    for (int making = 0; making < kMakingsAgain && !madeAgain && !failed; ++making) {
        failed = !writeFile(file, another);
        madeAgain = !failed && inodeOf(file) == inode;
        // Another inode: kept aside while the next file is made, which may then take the one freed.
        if (!madeAgain && !failed) {
            aside << file + ".aside" + QString::number(making);
            failed = !QFile::rename(file, aside.last());
        }
    }
    for (const QString& other : aside) QFile::remove(other);
    if (!madeAgain && !failed)
        whySkipped = QStringLiteral("the file system never gave a new file the inode of the one removed");
    return madeAgain;
}

// The earlier file printed over in place, the printout killed at `at`, then the file changed as
// `meanwhile` says, `another` its new content. False where the earlier file could not be printed
// or the file not changed, which `faults` tells, or `whySkipped` where the file system never gave
// the inode back.
bool killedInPlaceThenChanged(const TrialFolders& folders, const Cast& cast, const KillPoint& at, Meanwhile meanwhile,
                              const QByteArray& another, QStringList& faults, QString& whySkipped) {
    if (!printEarlier(folders, cast)) {
        faults << QStringLiteral("the earlier PDF could not be printed");
        return false;
    }
    {
        std::optional<testing_support::ReadOnlyFolder> readOnly;
        makeReadOnly(Scenario::InPlace, folders, readOnly);
        if (!runChild(printing(folders.file(), kPages, "New"), folders, cast, at, true).killed)
            faults << QStringLiteral("the printout was not killed");
    }
    if (changeTheFile(folders.file(), meanwhile, another, whySkipped)) return true;
    if (whySkipped.isEmpty()) faults << QStringLiteral("the file could not be changed");
    return false;
}

}  // namespace

QString whyNot(Scenario scenario) {
    if (const QString why = testing_support::whyNotPreloadable(KILL_SHIM); !why.isEmpty()) return why;
    switch (scenario) {
    case Scenario::Beside:
    case Scenario::BesideNamedFromTheStart: break;
    case Scenario::InPlace:
        if (!canWriteInPlace()) return QStringLiteral("root cannot make a folder that takes no new file here");
        break;
    case Scenario::AnotherUsersFile:
        if (::geteuid() != 0) return QStringLiteral("only root can give files to other users");
        break;
    case Scenario::SharedGroupsFile:
    case Scenario::FileNotToBeGiven: return other_users::whyThePrinterCannotRun();
    }
    return {};
}

std::optional<QList<Call>> writeSideCalls(Scenario scenario) {
    const Cast cast = castOf(scenario);
    const TrialFolders folders(cast);
    if (!printEarlier(folders, cast)) return std::nullopt;
    std::optional<testing_support::ReadOnlyFolder> readOnly;
    makeReadOnly(scenario, folders, readOnly);
    const Run run = runChild(printing(folders.file(), kPages, "New"), folders, cast, KillPoint());
    return run.finished ? std::optional<QList<Call>>(run.calls) : std::nullopt;
}

// The trial's name for a fault.
QString trialAt(const KillPoint& at) {
    if (at.call > 0) return QStringLiteral("killed at write %1").arg(at.call);
    if (at.steps.isEmpty()) return QStringLiteral("not killed");
    return QStringLiteral("killed at the %1 step aimed at").arg(at.steps.last().action);
}

// Where no file is made without a name, a printout killed once it made its file, before it added
// which file that is to its record, leaves the file empty, kept and told: it cannot be told from one
// the user put there. Takes that file from `names`, and the telling of it from `told`.
void dropTheEmptyFileTold(const TrialFolders& folders, QStringList& told, QStringList& names) {
    const QString left = "A printout that was cut short may have left " + folders.printouts() + '/';
    told.removeIf([&](const QString& text) {
        const QString name = text.mid(left.size()).section(' ', 0, 0);
        const bool empty = text.startsWith(left) && name.startsWith(".statement.pdf.printing-") &&
                           QFileInfo(folders.printouts() + '/' + name).size() == 0;
        if (empty) names.removeOne(name);
        return empty;
    });
}

QList<Call> runTrial(Scenario scenario, const KillPoint& at, Figures& figures, Kill kill) {
    ++figures.trials;
    const QString trial = trialAt(at);
    const Cast cast = castOf(scenario);
    const TrialFolders folders(cast);
    if (!printEarlier(folders, cast)) {
        figures.faults << trial + ": the earlier PDF could not be printed";
        return {};
    }
    Run killed;
    {
        std::optional<testing_support::ReadOnlyFolder> readOnly;
        makeReadOnly(scenario, folders, readOnly);
        killed = runChild(printing(folders.file(), kPages, "New"), folders, cast, at, kill == Kill::HalfwayThrough);
    }
    if (killed.killed) ++figures.killed;
    else if (!killed.finished) figures.faults << trial + ": the printout neither ended nor was killed";
    // The program started again finishes a copy over the file that the kill cut short, and
    // removes what else the kill left; then prints elsewhere.
    const Run started = runChild(startThenPrint(folders.next()), folders, cast);
    if (!started.finished) figures.faults << trial + ": the next start or printout failed";
    QStringList told = started.told;
    QStringList names = namesIn(folders.printouts()) + namesIn(folders.elsewhere()) + namesIn(folders.privateFolder());
    if (cast.noUnnamedFiles) dropTheEmptyFileTold(folders, told, names);
    for (const QString& text : told) figures.faults << trial + ": the next start told the user: " + text;

    names.removeOne("next.pdf");
    const QString file = folders.file();
    if (!names.removeOne("statement.pdf")) {
        ++figures.lost;
        figures.faults << trial + ": the file is gone";
    } else {
        QFile found(file);
        const bool earlier = found.open(QIODevice::ReadOnly) && found.readAll() == earlierPdf();
        if (!earlier && wordsOf(file) != words("New", kPages)) {
            ++figures.mixed;
            figures.faults << trial + ": the file holds neither printout whole";
        }
        const QString change = changeOfHands(file, cast);
        if (!change.isEmpty()) {
            ++figures.changedHands;
            figures.faults << trial + ": the file " + change;
        }
    }
    if (!names.isEmpty()) {
        ++figures.leftovers;
        figures.faults << trial + ": left " + names.join(", ");
    }
    return killed.finished ? killed.calls : QList<Call>();
}

AfterTheChange runAfterTheFileChanged(const KillPoint& at, Meanwhile meanwhile, Next next) {
    AfterTheChange after;
    QStringList& faults = after.faults;
    const Cast cast = castOf(Scenario::InPlace);
    const TrialFolders folders(cast);
    if (!killedInPlaceThenChanged(folders, cast, at, meanwhile, "another file\n", faults, after.whySkipped))
        return after;
    const QString file = folders.file();
    const QByteArray changed = bytesOf(file);
    const QStringList left = namesIn(folders.privateFolder());

    if (next == Next::PrintoutThenStart) {
        const Run printed = runChild(printing(folders.next(), 1, "Next"), folders, cast);
        if (!printed.finished) faults << QStringLiteral("the next printout failed");
        if (bytesOf(file) != changed) faults << QStringLiteral("the next printout changed the file under the name");
        if (namesIn(folders.privateFolder()) != left)
            faults << "the next printout left the private folder holding " +
                          namesIn(folders.privateFolder()).join(", ");
    }
    const Run started = runChild(kStart, folders, cast);
    after.told = started.told;
    if (!started.finished) faults << QStringLiteral("the next start failed");
    const QString kept = folders.privateFolder() + "/statement.pdf";
    if (namesIn(folders.privateFolder()) != QStringList{"statement.pdf"})
        faults << "the private folder holds " + namesIn(folders.privateFolder()).join(", ");
    else if (wordsOf(kept) != words("New", kPages))
        faults << QStringLiteral("the printout kept is not whole");
    if (!started.told.isEmpty() && !started.told.first().endsWith(" The new printout is kept as " + kept + "."))
        faults << "the user was not told where it is kept: " + started.told.first();
    if (bytesOf(file) != changed) faults << QStringLiteral("the file under the name was changed");
    const QStringList expected = meanwhile == Meanwhile::Removed ? QStringList() : QStringList{"statement.pdf"};
    if (namesIn(folders.printouts()) != expected)
        faults << "the printouts' folder holds " + namesIn(folders.printouts()).join(", ");
    return after;
}

StartKilled runStartKilled(const KillPoint& at, int call) {
    StartKilled after;
    QStringList& faults = after.faults;
    const Cast cast = castOf(Scenario::InPlace);
    const TrialFolders folders(cast);
    QString whySkipped;
    if (!killedInPlaceThenChanged(folders, cast, at, Meanwhile::Replaced, "another file\n", faults, whySkipped))
        return after;
    const QString file = folders.file();
    const QStringList endedWhileTelling{"start-ended-while-telling"};
    after.killed = runChild(endedWhileTelling, folders, cast, KillPoint{call, {}}).killed;
    const QString kept = folders.privateFolder() + "/statement.pdf";
    const QString where = " The new printout is kept as " + kept + ".";
    for (const bool closed : {false, true}) {
        const Run started = runChild(closed ? kStart : endedWhileTelling, folders, cast);
        const QString which = closed ? QStringLiteral("the start whose box was closed")
                                     : QStringLiteral("the start ended while telling");
        if (!started.finished) faults << which + " failed";
        if (started.told.size() != 1 || !started.told.first().endsWith(where))
            faults << which + " told: " + started.told.join(" | ");
    }
    const Run last = runChild(kStart, folders, cast);
    if (!last.told.isEmpty()) faults << "the start after told again: " + last.told.join(" | ");
    if (namesIn(folders.privateFolder()) != QStringList{"statement.pdf"})
        faults << "the private folder holds " + namesIn(folders.privateFolder()).join(", ");
    else if (wordsOf(kept) != words("New", kPages))
        faults << QStringLiteral("the printout kept is not whole");
    if (bytesOf(file) != "another file\n") faults << QStringLiteral("the file under the name was changed");
    return after;
}

}  // namespace pdf_kill

// A printout into a PDF file whose steps fail, each in turn: the record of a copy over a file in
// place and its folder not flushed, the bytes over the file failing part-way, the mode not given
// to a new file, an attribute not given, the printout not put under its own name, a file system
// that keeps no birth times. The printout runs in a child in which the fault shim makes the
// chosen calls fail.
#include "ChildProcess.h"
#include "PdfText.h"
#include "ReadOnlyFolder.h"
#include "TestFiles.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace staged_pdf_faults {
namespace {

const QByteArray kEarlier = "the earlier file\n";
const std::string kNewPages = "New1 New2 New3";

// The calls of a kind on a path that fail, and how (FaultShim.cpp).
struct Fault {
    const char* call = "";
    QString path;  // a pattern, as the shell's
    const char* error = "EIO";
    bool halfway = false;
    bool noBirthTimes = false;
};

const Fault kNoFault{};

// What a child printed: whether it printed, why not, and what a start told.
struct Ending {
    bool printed = false;
    QString failure;
    QStringList told;
    QByteArray output;
};

// A test's own folders: the printouts', another, and the user's cache.
class Folders {
public:
    explicit Folders(const QString& name) : root_(testing_support::freshFolder(name)) {
        for (const char* folder : {"printouts", "elsewhere", "cache"}) QDir(root_).mkpath(folder);
    }
    QString printouts() const { return root_ + "/printouts"; }
    QString file() const { return printouts() + "/statement.pdf"; }
    QString elsewhere() const { return root_ + "/elsewhere"; }
    QString privateFolder() const { return root_ + "/cache/cobaltquill-printing"; }

    // "write FILE 3 New" or "start", with the fault.
    Ending run(const QStringList& arguments, const Fault& fault = kNoFault) const {
        using testing_support::ChildSetup;
        const ChildSetup setup = ChildSetup()
                                     .errorsTo(ChildSetup::Errors::Forwarded)
                                     .variable("XDG_CACHE_HOME", root_ + "/cache")
                                     .preloading(FAULT_SHIM)
            .variable("COBALTQUILL_FAIL_CALL", fault.call)
            .variable("COBALTQUILL_FAIL_PATH", fault.path)
            .variable("COBALTQUILL_FAIL_ERROR", fault.error)
            .variable("COBALTQUILL_FAIL_HALFWAY", fault.halfway ? "1" : "0")
            .variable("COBALTQUILL_NO_BIRTH_TIMES", fault.noBirthTimes ? "1" : "0");
        const testing_support::ChildEnd end = testing_support::runProgram(STAGED_PDF_CHILD, arguments, setup);
        Ending ending{end.succeeded() && end.output.split('\n').contains("done"), {}, {}, end.output};
        for (const QString& line : QString::fromUtf8(end.output).split('\n')) {
            if (line.startsWith("failure: ")) ending.failure = line.mid(9);
            if (line.startsWith("told: ")) ending.told << line.mid(6);
        }
        return ending;
    }
    Ending print(const QString& file, const Fault& fault = kNoFault) const {
        return run({"write", file, "3", "New"}, fault);
    }
    Ending start(const Fault& fault = kNoFault) const { return run({"start"}, fault); }

private:
    QString root_;
};

void placeEarlier(const QString& file) {
    QFile earlier(file);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write(kEarlier);
}

// The words the PDF reads, a space between.
std::string pagesOf(const QString& pdf) {
    QStringList words;
    for (const testing_support::PdfWord& word : testing_support::pdfWords(pdf)) words << word.text;
    return words.join(' ').toStdString();
}

ino_t inodeOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// What a folder holds, in words for a failure.
std::string namesOf(const QString& folder) { return testing_support::namesIn(folder).join(", ").toStdString(); }

// The printouts' folder read-only, so that the file is written in place; a printout into it whose
// copy over the file fails half-way through its bytes, leaving the file part new.
std::optional<Ending> printFailingPartWay(const Folders& folders, QString& whyNot) {
    const testing_support::ReadOnlyFolder readOnly(folders.printouts());
    if (!readOnly.holds()) {
        whyNot = QStringLiteral("root cannot make a folder that takes no new file here");
        return std::nullopt;
    }
    return folders.print(folders.file(), {"write", "*/printouts/statement.pdf", "EIO", true});
}

class StagedPdfFaults : public testing::Test {
protected:
    void SetUp() override {
        const QString why = testing_support::whyNotPreloadable(FAULT_SHIM);
        if (!why.isEmpty()) GTEST_SKIP() << why.toStdString();
    }
    // The earlier file placed in `folders`, with `mode` where given, and a printout over it failing
    // part-way; nothing where that cannot be done here, whyNot() saying why.
    std::optional<Ending> tornPartWay(const Folders& folders, std::optional<mode_t> mode = std::nullopt) {
        placeEarlier(folders.file());
        if (mode) {
            EXPECT_EQ(::chmod(QFile::encodeName(folders.file()).constData(), *mode), 0);
        }
        return printFailingPartWay(folders, whyNot_);
    }
    std::string whyNot() const { return whyNot_.toStdString(); }

private:
    QString whyNot_;
};

// A step before the first byte goes over the file fails the printout, says why, and leaves the
// file as it was and nothing else, now and after the next start: the copy's record not flushed, nor
// its folder, which would leave it unknown on disk; the new file's mode not given it.
TEST_F(StagedPdfFaults, AStepBeforeTheFirstByteThatFailsLeavesTheFileAsItWasAndNothingElse) {
    const struct {
        const char* name;
        bool inPlace;
        Fault fault;
        QString failure;  // %1: the private folder
    } cases[] = {
        {"the record not flushed", true, {"sync", "*/.copy-*.partial-*"}, "input/output error in %1."},
        {"the record's folder not flushed", true, {"sync", "*/cobaltquill-printing"}, "input/output error in %1."},
        {"the new file's mode not given", false, {"chmod", "*/printouts/.statement.pdf.printing-*", "EPERM"},
         "operation not permitted."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Folders folders(c.name);
        placeEarlier(folders.file());
        Ending printed;
        {
            std::optional<testing_support::ReadOnlyFolder> readOnly;
            if (c.inPlace) readOnly.emplace(folders.printouts());
            if (readOnly && !readOnly->holds()) GTEST_SKIP() << "root cannot make a folder that takes no new file here";
            printed = folders.print(folders.file(), c.fault);
        }
        EXPECT_FALSE(printed.printed) << printed.output.toStdString();
        EXPECT_EQ(printed.failure.toStdString(),
                  QString(c.failure).replace("%1", folders.privateFolder()).toStdString());
        EXPECT_EQ(testing_support::fileBytes(folders.file()), kEarlier);
        EXPECT_EQ(namesOf(folders.printouts()), "statement.pdf");
        EXPECT_EQ(namesOf(folders.privateFolder()), "");
        const Ending started = folders.start();
        EXPECT_EQ(started.told.join('\n').toStdString(), "");
        EXPECT_EQ(testing_support::fileBytes(folders.file()), kEarlier);
    }
}

// A copy over the file that fails part-way leaves it part new, fails the printout, and is finished
// by the next start from the printout and its record; also where the next printout came first and
// could not finish it either.
TEST_F(StagedPdfFaults, ACopyThatFailsPartWayIsFinishedByTheNextStartEvenWhereTheNextPrintoutCannot) {
    for (const bool nextPrintoutFirst : {false, true}) {
        SCOPED_TRACE(nextPrintoutFirst ? "the next printout first" : "the next start first");
        const Folders folders(nextPrintoutFirst ? "a printout first" : "a start first");
        const std::optional<Ending> printed = tornPartWay(folders);
        if (!printed) GTEST_SKIP() << whyNot();
        EXPECT_FALSE(printed->printed);
        EXPECT_EQ(printed->failure.toStdString(), "input/output error.");
        const QByteArray torn = testing_support::fileBytes(folders.file());
        EXPECT_NE(torn, kEarlier);
        EXPECT_NE(pagesOf(folders.file()), kNewPages);
        EXPECT_EQ(testing_support::namesIn(folders.privateFolder()).size(), 2);
        if (nextPrintoutFirst) {
            const Ending next =
                folders.print(folders.elsewhere() + "/next.pdf", {"write", "*/printouts/statement.pdf", "EIO"});
            EXPECT_TRUE(next.printed) << next.output.toStdString();
            EXPECT_EQ(testing_support::fileBytes(folders.file()), torn);
            EXPECT_EQ(testing_support::namesIn(folders.privateFolder()).size(), 2);
        }
        const Ending started = folders.start();
        EXPECT_EQ(started.told.join('\n').toStdString(), "");
        EXPECT_EQ(pagesOf(folders.file()), kNewPages);
        EXPECT_EQ(namesOf(folders.privateFolder()), "");
    }
}

// A copy the start cannot finish keeps its printout and tells the user where: over a file system
// that tells no birth times, which could be another file given the inode back, the file under its
// name may be left part new, and its earlier content is kept too; under its own name where no
// other printout kept already has it, and where the printout cannot leave its hidden name, left
// for the next start, which puts it under the name it was to have and tells then.
TEST_F(StagedPdfFaults, ACopyTheStartCannotFinishKeepsItsPrintoutAndTellsWhere) {
    const QString cut = "A printout that was being written over %1 was cut short, and it could not be finished: ";
    const Folders folders("kept");
    if (!tornPartWay(folders)) GTEST_SKIP() << whyNot();
    const QByteArray torn = testing_support::fileBytes(folders.file());

    const Ending unknown = folders.start({"", {}, "EIO", false, true});
    const QString kept = folders.privateFolder() + "/statement.pdf";
    const QString earlier = folders.privateFolder() + "/statement (earlier).pdf";
    EXPECT_EQ(unknown.told.join('\n').toStdString(),
              (cut.arg(folders.file()) + "it cannot be told whether the file under its name is the one it was "
                                         "writing, as it left it. The file may be damaged: the new printout is kept "
                                         "as " + kept + ", and the file as it was before as " + earlier + ".")
                  .toStdString());
    EXPECT_EQ(testing_support::fileBytes(folders.file()), torn);
    EXPECT_EQ(namesOf(folders.privateFolder()), "statement (earlier).pdf, statement.pdf");
    EXPECT_EQ(pagesOf(kept), kNewPages);
    EXPECT_EQ(testing_support::fileBytes(earlier), kEarlier);
    ASSERT_TRUE(QFile::remove(earlier));

    // Another copy over a file of that name, elsewhere, cut short, and the file removed.
    const Folders other("kept too");
    ASSERT_TRUE(tornPartWay(other));
    ASSERT_TRUE(QDir().rename(folders.privateFolder() + "/statement.pdf", other.privateFolder() + "/statement.pdf"));
    ASSERT_TRUE(QFile::remove(other.file()));
    const QString removed = cut.arg(other.file()) + "it was removed meanwhile. The new printout is kept as ";
    const Ending hidden = other.start({"rename", "*/cobaltquill-printing/statement*", "EIO"});
    EXPECT_EQ(hidden.told.join('\n').toStdString(), "");
    EXPECT_EQ(testing_support::namesIn(other.privateFolder()).size(), 4);
    const Ending clash = other.start();
    EXPECT_EQ(clash.told.join('\n').toStdString(),
              (removed + other.privateFolder() + "/statement (2).pdf.").toStdString());
    EXPECT_EQ(namesOf(other.privateFolder()), "statement (2).pdf, statement.pdf");
    EXPECT_EQ(pagesOf(other.privateFolder() + "/statement (2).pdf"), kNewPages);
    EXPECT_EQ(other.start().told.join('\n').toStdString(), "");
}

// Where the file's earlier content cannot be written out beside the printout (its disk full), the
// printout leaves its hidden name all the same, the earlier content stays in the record and the
// user is told so, once; a later start with room keeps it beside the printout and says where.
TEST_F(StagedPdfFaults, EarlierContentThatCannotBeKeptStaysInTheRecordUntilAStartCanKeepIt) {
    const Folders folders("earlier not kept");
    if (!tornPartWay(folders)) GTEST_SKIP() << whyNot();
    const Ending full = folders.start({"write", "*/cobaltquill-printing/.copy-*.partial-*", "ENOSPC", false, true});
    ASSERT_EQ(full.told.size(), 1);
    const QString kept = folders.privateFolder() + "/statement.pdf";
    EXPECT_TRUE(full.told.first().contains(
        "The file may be damaged: the new printout is kept as " + kept +
        ". The file as it was before could not be kept beside it: the disk holding " + folders.privateFolder() +
        " is full. It stays in the record " + folders.privateFolder() + "/.copy-"))
        << full.told.first().toStdString();
    EXPECT_TRUE(full.told.first().endsWith(", and Cobaltquill keeps it beside the printout at a later start."))
        << full.told.first().toStdString();
    QStringList names = testing_support::namesIn(folders.privateFolder());
    ASSERT_EQ(names.size(), 2);
    EXPECT_TRUE(names.first().startsWith(".copy-"));
    EXPECT_EQ(names.last(), "statement.pdf");
    EXPECT_EQ(pagesOf(kept), kNewPages);

    const Ending roomAgain = folders.start();
    EXPECT_EQ(roomAgain.told.join('\n').toStdString(),
              ("The file " + folders.file() + " as it was before a printout over it was cut short is now kept as " +
               folders.privateFolder() + "/statement (earlier).pdf.")
                  .toStdString());
    EXPECT_EQ(namesOf(folders.privateFolder()), "statement (earlier).pdf, statement.pdf");
    EXPECT_EQ(testing_support::fileBytes(folders.privateFolder() + "/statement (earlier).pdf"), kEarlier);
    EXPECT_EQ(folders.start().told.join('\n').toStdString(), "");
}

// A start cut short after it kept the file's earlier content, before the printout left its hidden
// name: the next start goes on under the names noted, so the earlier content is kept once, and tells
// of both.
TEST_F(StagedPdfFaults, AStartCutShortAfterKeepingTheEarlierContentKeepsItOnceAndTheNextTells) {
    const Folders folders("cut short after the earlier content");
    if (!tornPartWay(folders)) GTEST_SKIP() << whyNot();
    const Ending cut = folders.start({"rename", "*/cobaltquill-printing/statement.pdf", "EIO", false, true});
    EXPECT_EQ(cut.told.join('\n').toStdString(), "");
    EXPECT_EQ(testing_support::namesIn(folders.privateFolder()).size(), 4);
    const Ending next = folders.start({"", {}, "EIO", false, true});
    ASSERT_EQ(next.told.size(), 1);
    EXPECT_TRUE(next.told.first().endsWith("kept as " + folders.privateFolder() +
                                           "/statement.pdf, and the file as it was before as " +
                                           folders.privateFolder() + "/statement (earlier).pdf."))
        << next.told.first().toStdString();
    EXPECT_EQ(namesOf(folders.privateFolder()), "statement (earlier).pdf, statement.pdf");
    EXPECT_EQ(testing_support::fileBytes(folders.privateFolder() + "/statement (earlier).pdf"), kEarlier);
}

// A file of the longest name a folder takes: its earlier content is kept under "(earlier)" fitted to
// that name, cut short before it as a file manager does, and the message shows each long name cut
// in its middle, so that its box fits the screen.
TEST_F(StagedPdfFaults, TheEarlierContentOfAFileOfTheLongestNameIsKeptUnderANameFittedToTheFolder) {
    const Folders folders("longest name");
    const QString name = QString(251, 'n') + ".pdf";
    const QString file = folders.printouts() + '/' + name;
    placeEarlier(file);
    {
        const testing_support::ReadOnlyFolder readOnly(folders.printouts());
        if (!readOnly.holds()) GTEST_SKIP() << "root cannot make a folder that takes no new file here";
        EXPECT_FALSE(folders.print(file, {"write", "*/printouts/nnn*", "EIO", true}).printed);
    }
    const Ending started = folders.start({"", {}, "EIO", false, true});
    const QString earlier = QString(241, 'n') + " (earlier).pdf";
    EXPECT_EQ(namesOf(folders.privateFolder()), (earlier + ", " + name).toStdString());
    EXPECT_EQ(testing_support::fileBytes(folders.privateFolder() + '/' + earlier), kEarlier);
    EXPECT_EQ(pagesOf(folders.privateFolder() + '/' + name), kNewPages);
    ASSERT_EQ(started.told.size(), 1);
    const QString& told = started.told.first();
    EXPECT_TRUE(told.endsWith(", and the file as it was before as " + folders.privateFolder() + '/' +
                              QString(30, 'n') + "\u2026" + QString(16, 'n') + " (earlier).pdf."))
        << told.toStdString();
    EXPECT_FALSE(told.contains(QString(65, 'n'))) << told.toStdString();
}

// A copy over a file the user may write but not read, which the start cannot finish as it cannot
// tell the file is as the copy left it: the file may be damaged, and its earlier content, which
// could not be read, is not kept; the user is told so.
TEST_F(StagedPdfFaults, ACopyOverAFileTheUserMayNotReadSaysItsEarlierContentCouldNotBeKept) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may read every file";
    const Folders folders("unreadable");
    if (!tornPartWay(folders, 0200)) GTEST_SKIP() << whyNot();
    const Ending started = folders.start();
    EXPECT_EQ(started.told.join('\n').toStdString(),
              ("A printout that was being written over " + folders.file() + " was cut short, and it could not be "
               "finished: it cannot be told whether the file under its name is the one it was writing, as it left "
               "it. The file may be damaged, and as you may not read it, it could not be kept as it was before: the "
               "new printout is kept as " + folders.privateFolder() + "/statement.pdf.")
                  .toStdString());
    EXPECT_EQ(namesOf(folders.privateFolder()), "statement.pdf");
}

// An attribute the new file cannot be given, which it would lose: the file is written in place,
// where it keeps it.
TEST_F(StagedPdfFaults, AFileWhoseAttributeCannotBeGivenToANewFileIsWrittenInPlace) {
    const Folders folders("attribute not given");
    placeEarlier(folders.file());
    const QByteArray file = QFile::encodeName(folders.file());
    if (::setxattr(file.constData(), "user.cobaltquill.note", "kept", 4, 0) != 0)
        GTEST_SKIP() << "the test's folder keeps no extended attributes here";
    const ino_t inode = inodeOf(folders.file());
    const Ending printed = folders.print(folders.file(), {"setxattr", "user.*", "EOPNOTSUPP"});
    EXPECT_TRUE(printed.printed) << printed.output.toStdString();
    EXPECT_EQ(pagesOf(folders.file()), kNewPages);
    EXPECT_EQ(inodeOf(folders.file()), inode);
    char note[8] = {};
    EXPECT_EQ(::getxattr(file.constData(), "user.cobaltquill.note", note, sizeof note), 4);
    EXPECT_EQ(QByteArray(note), "kept");
    EXPECT_EQ(namesOf(folders.printouts()), "statement.pdf");
    EXPECT_EQ(namesOf(folders.privateFolder()), "");
}

}  // namespace
}  // namespace staged_pdf_faults

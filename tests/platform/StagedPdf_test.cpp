// A PDF put in place as QSaveFile replaces a file: whole or not at all, the target's mode and
// links kept, written in place only once whole, and what interrupted printouts left cleared by the
// next one.
#include "AnotherUsersFile.h"
#include "FileSizeLimit.h"
#include "PdfText.h"
#include "ReadOnlyFolder.h"
#include "NamespaceRoot.h"
#include "SmallDisk.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "platform/files/BesideRecords.h"
#include "platform/files/PrivateFolder.h"
#include "platform/files/SettledFolder.h"
#include "platform/printjob/pdf/StagedPdf.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kOld = "the earlier file\n";

using testing_support::namesIn;

void place(const QString& path, const QByteArray& content, mode_t mode) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    ::chmod(QFile::encodeName(path).constData(), mode);
}

struct stat statOf(const QString& path) {
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

mode_t modeOf(const QString& path) { return statOf(path).st_mode & 07777; }

// As the system names the user, or the user's number.
QString userName(uid_t user) {
    const passwd* named = ::getpwuid(user);
    return named ? QFile::decodeName(named->pw_name) : QString::number(user);
}

// A PDF of a few pages, each reading "Staged<n>", painted straight into the staged file.
void paintPdf(platform::StagedPdf& staged, int pages) {
    QPdfWriter writer(&staged.device());
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) writer.newPage();
        painter.drawText(200, 400, QStringLiteral("Staged%1").arg(page));
    }
    painter.end();
}

// What a start tells the user, each box closed.
QStringList toldAtStart() {
    QStringList texts;
    for (const platform::PrintoutNotice& notice : platform::sweepStagedPdfs()) {
        texts << notice.text;
        notice.told();
    }
    return texts;
}

QStringList wordsOf(const QString& pdf) {
    QStringList words;
    for (const testing_support::PdfWord& word : testing_support::pdfWords(pdf)) words << word.text;
    return words;
}

// The umask of the test process while it lives.
class Umask {
public:
    explicit Umask(mode_t mask) : saved_(::umask(mask)) {}
    ~Umask() { ::umask(saved_); }

private:
    mode_t saved_;
};

// The user's cache, where a file written in place is staged, is the test's own.
class StagedPdfTest : public testing::Test {
protected:
    void SetUp() override {
        savedCache_ = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome()));
    }
    void TearDown() override {
        if (savedCache_.isNull()) qunsetenv("XDG_CACHE_HOME");
        else qputenv("XDG_CACHE_HOME", savedCache_);
    }
    static QString cacheHome() { return QFileInfo(testing_support::dataHome()).path() + "/cache"; }
    static QString privateFolder() { return cacheHome() + "/cobaltquill-printing"; }

private:
    QByteArray savedCache_;
};

TEST_F(StagedPdfTest, ReplacesAFileWholeWithItsModeAndLinksKept) {
    struct Case {
        const char* name;
        bool earlier;        // a file stands under the name beforehand
        mode_t earlierMode;
        bool throughLink;    // the name chosen is a link to the file, in another folder
        mode_t umask;
        mode_t expectedMode;
    };
    const Case cases[] = {
        {"new file, usual umask", false, 0, false, 022, 0644},
        {"new file, private umask", false, 0, false, 077, 0600},
        {"over a private file", true, 0600, false, 022, 0600},
        {"over a shared file", true, 0664, false, 077, 0664},
        {"through a link", true, 0640, true, 022, 0640},
        {"through a link to no file yet", false, 0, true, 027, 0640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Umask mask(c.umask);
        const QString folder = testing_support::freshFolder(c.name);
        const QString real = folder + "/real/statement.pdf";
        QDir().mkpath(folder + "/real");
        const QString chosen = c.throughLink ? folder + "/link.pdf" : real;
        if (c.earlier) place(real, kOld, c.earlierMode);
        if (c.throughLink) {
            ASSERT_TRUE(QFile::link(real, chosen));
        }
        {
            platform::StagedPdf staged(chosen);
            ASSERT_TRUE(staged.isReady());
            paintPdf(staged, 3);
            EXPECT_TRUE(staged.commit());
        }
        EXPECT_EQ(wordsOf(real), (QStringList{"Staged1", "Staged2", "Staged3"}));
        EXPECT_EQ(modeOf(real), c.expectedMode);
        EXPECT_EQ(namesIn(folder + "/real"), QStringList{"statement.pdf"});
        if (c.throughLink) {
            EXPECT_EQ(QFileInfo(chosen).symLinkTarget(), real);
        }
    }
}

TEST_F(StagedPdfTest, LeavesTheEarlierFileAndNothingElseWhenNotCommittedOrAWriteFailed) {
    enum class Ending { Discarded, DiskFull };
    struct Case {
        const char* name;
        bool earlier;
        Ending ending;
    };
    const Case cases[] = {
        {"cancelled over a file", true, Ending::Discarded},
        {"cancelled, new file", false, Ending::Discarded},
        {"disk full part-way over a file", true, Ending::DiskFull},
        {"disk full part-way, new file", false, Ending::DiskFull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = testing_support::freshFolder(c.name);
        const QString target = folder + "/out.pdf";
        if (c.earlier) place(target, kOld, 0600);
        {
            platform::StagedPdf staged(target);
            ASSERT_TRUE(staged.isReady());
            if (c.ending == Ending::Discarded) {
                paintPdf(staged, 2);
                continue;
            }
            // The middle fails, the end would fit: a file that grows past the limit fails its
            // writes, and the trailer after them is written at a smaller offset by no one.
            {
                const testing_support::FileSizeLimit limit(folder + "/*", 100000);
                staged.device().write("%PDF-1.4\n");
                staged.device().write(QByteArray(300000, 'x'));
            }
            staged.device().write("trailer\n%%EOF\n");
            EXPECT_FALSE(staged.commit());
        }
        EXPECT_EQ(namesIn(folder), c.earlier ? QStringList{"out.pdf"} : QStringList());
        if (c.earlier) {
            EXPECT_EQ(testing_support::fileBytes(target), kOld);
            EXPECT_EQ(modeOf(target), mode_t(0600));
        }
    }
}

TEST_F(StagedPdfTest, WritesInPlaceOnlyOnceTheNewFileIsWholeAndLeavesTheOldOneWholeOtherwise) {
    enum class Ending { Committed, Cancelled, DiskFullWhileWriting, DiskFullAtTheCopy };
    struct Case {
        const char* name;
        QString fileName;
        Ending ending;
    };
    const QString longName = QString(246, 'n') + ".pdf";
    const Case cases[] = {
        {"printed", "out.pdf", Ending::Committed},
        {"printed under a name of 250 bytes", longName, Ending::Committed},
        {"cancelled", "out.pdf", Ending::Cancelled},
        {"disk full while the pages are written", "out.pdf", Ending::DiskFullWhileWriting},
        {"disk full when the pages are all written", "out.pdf", Ending::DiskFullAtTheCopy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = testing_support::freshFolder(c.name);
        const QString target = folder + '/' + c.fileName;
        place(target, kOld, 0640);
        const ino_t inode = statOf(target).st_ino;
        {
            const testing_support::ReadOnlyFolder readOnly(folder);
            if (!readOnly.holds()) GTEST_SKIP() << "root cannot make a folder that takes no new file here";
            platform::StagedPdf staged(target);
            ASSERT_TRUE(staged.isReady());
            // A disk that fills up while the pages are written (beside the folder, which takes no
            // new file), or only once they all are, as they are copied in.
            std::optional<testing_support::FileSizeLimit> full;
            if (c.ending == Ending::DiskFullWhileWriting) full.emplace(privateFolder() + "/*", 100000);
            if (c.ending == Ending::Committed || c.ending == Ending::Cancelled) {
                paintPdf(staged, 3);
            } else {
                staged.device().write("%PDF-1.4\n");
                staged.device().write(QByteArray(300000, 'x'));
            }
            // Every page is written, and the old file is as it was.
            EXPECT_EQ(testing_support::fileBytes(target), kOld);
            if (c.ending == Ending::DiskFullAtTheCopy) full.emplace(folder + "/*", 100000);
            if (c.ending != Ending::Cancelled) {
                EXPECT_EQ(staged.commit(), c.ending == Ending::Committed);
            }
        }
        if (c.ending == Ending::Committed) {
            EXPECT_EQ(wordsOf(target), (QStringList{"Staged1", "Staged2", "Staged3"}));
        } else {
            EXPECT_EQ(testing_support::fileBytes(target), kOld);
        }
        EXPECT_EQ(statOf(target).st_ino, inode);
        EXPECT_EQ(modeOf(target), mode_t(0640));
        EXPECT_EQ(namesIn(folder), QStringList{c.fileName});
        EXPECT_EQ(namesIn(privateFolder()), QStringList());
        EXPECT_EQ(modeOf(privateFolder()), mode_t(0700));
    }
}

TEST_F(StagedPdfTest, WrittenInPlaceOverALongerFileLeavesOnlyTheNewBytes) {
    const QString folder = testing_support::freshFolder("longer before");
    const QString target = folder + "/out.pdf";
    place(target, QByteArray(300000, 'o'), 0640);
    const QByteArray pdf = "%PDF-1.4\nthe new file\n%%EOF\n";
    {
        const testing_support::ReadOnlyFolder readOnly(folder);
        if (!readOnly.holds()) GTEST_SKIP() << "root cannot make a folder that takes no new file here";
        platform::StagedPdf staged(target);
        ASSERT_TRUE(staged.isReady());
        staged.device().write(pdf);
        EXPECT_TRUE(staged.commit());
    }
    EXPECT_EQ(testing_support::fileBytes(target), pdf);
}

TEST_F(StagedPdfTest, WrittenInPlaceOntoAFullDiskLeavesTheOldFileWholeAndSaysSo) {
    RUN_AS_ROOT_OF_A_NAMESPACE_UNLESS_ROOT();
    // A disk with no room for another byte or file: the old file's own block may be written over,
    // none added.
    const QString folder = testing_support::freshFolder("full disk");
    const testing_support::SmallDisk disk(folder, 64 * 1024, 8);
    if (!disk.holds()) GTEST_SKIP() << "only root can mount a small disk here";
    const QString target = folder + "/out.pdf";
    place(target, kOld, 0640);
    ASSERT_TRUE(disk.fillBytes());
    ASSERT_TRUE(disk.fillFiles());
    {
        platform::StagedPdf staged(target);
        ASSERT_TRUE(staged.isReady());
        staged.device().write("%PDF-1.4\n");
        staged.device().write(QByteArray(300000, 'x'));
        EXPECT_FALSE(staged.commit());
        EXPECT_EQ(staged.failure(), "the disk is full.");
    }
    EXPECT_EQ(testing_support::fileBytes(target), kOld);
    EXPECT_EQ(namesIn(privateFolder()), QStringList());
}

// The private folder, made by another user (root run with the user's home), is never used: a
// printout in place, which is prepared there, is refused with a reason that says whose the folder is
// and what to do; one beside the file is staged there without a record; what the folder holds is
// left alone.
TEST_F(StagedPdfTest, IsNotReadyInPlaceWhereThePrivateFolderIsAnotherUsersAndSaysWhatToDo) {
    if (!testing_support::AnotherUsersFile::canBeMade()) GTEST_SKIP() << testing_support::AnotherUsersFile::kWhyNot;
    ASSERT_TRUE(QDir().mkpath(privateFolder()));
    ASSERT_EQ(::chmod(QFile::encodeName(privateFolder()).constData(), 0700), 0);
    const QString left = privateFolder() + "/.out.pdf.printing-0123456789abc";
    place(left, "left there", 0600);
    for (const bool inPlace : {true, false}) {
        SCOPED_TRACE(inPlace ? "in place" : "beside the file");
        const QString folder = testing_support::freshFolder(inPlace ? "in place" : "beside");
        const QString target = folder + "/out.pdf";
        place(target, kOld, 0640);
        {
            const testing_support::AnotherUsersFile anotherUsers(privateFolder());
            ASSERT_TRUE(anotherUsers.holds());
            std::optional<testing_support::ReadOnlyFolder> readOnly;
            if (inPlace) readOnly.emplace(folder);
            if (readOnly && !readOnly->holds()) GTEST_SKIP() << "root cannot make a folder that takes no new file here";
            platform::StagedPdf staged(target);
            EXPECT_EQ(staged.isReady(), !inPlace);
            EXPECT_EQ(staged.failure().toStdString(),
                      inPlace ? ("the folder " + privateFolder() + ", where printouts into files are prepared, is " +
                                 userName(statOf(privateFolder()).st_uid) + "'s, not yours; make it yours (sudo chown "
                                 "-R " + userName(::geteuid()) + ": '" + privateFolder() + "') and print again.")
                                    .toStdString()
                              : "");
            staged.clearLeftovers();
        }
        EXPECT_EQ(testing_support::fileBytes(target), kOld);
        EXPECT_EQ(namesIn(folder), QStringList{"out.pdf"});
        EXPECT_EQ(namesIn(privateFolder()), QStringList{".out.pdf.printing-0123456789abc"});
    }
}

TEST_F(StagedPdfTest, PrintsUnderTheLongestNamesWithTheStagedNameShortened) {
    struct Case {
        const char* name;
        QString fileName;
        bool earlier;
    };
    const Case cases[] = {
        {"a new file, 250 bytes", QString(246, 'n') + ".pdf", false},
        {"over a file, 255 bytes", QString(251, 'o') + ".pdf", true},
        {"a new file, 254 bytes of two-byte letters", QString(127, QChar(0xe9)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = testing_support::freshFolder(c.name);
        const QString target = folder + '/' + c.fileName;
        if (c.earlier) place(target, kOld, 0600);
        QString stagedName;
        {
            platform::StagedPdf staged(target);
            ASSERT_TRUE(staged.isReady());
            QStringList names = namesIn(folder);
            names.removeOne(c.fileName);
            ASSERT_EQ(names.size(), 1);
            stagedName = names.first();
            EXPECT_LE(QFile::encodeName(stagedName).size(), 255);
            EXPECT_TRUE(stagedName.startsWith('.' + c.fileName.left(100)));
            paintPdf(staged, 2);
            EXPECT_TRUE(staged.commit());
        }
        EXPECT_EQ(wordsOf(target), (QStringList{"Staged1", "Staged2"}));
        EXPECT_EQ(namesIn(folder), QStringList{c.fileName});
        // What a printout killed under that name leaves, and its record, go at the next start.
        {
            const platform::files::PrivateFolder records(QStringLiteral("cobaltquill-printing"),
                                                         platform::files::PrivateFolder::Making::IfMissing);
            platform::files::BesideRecord record(records.descriptor());
            QString left;
            const int fd = record.createRecorded(platform::SettledFolder(folder), c.fileName,
                                                 QStringLiteral(".printing-"), 0600, left);
            ASSERT_GE(fd, 0);
            ::close(fd);
            EXPECT_LE(QFile::encodeName(left).size(), 255);
        }
        EXPECT_EQ(namesIn(folder).size(), 2);
        EXPECT_EQ(toldAtStart(), QStringList());
        EXPECT_EQ(namesIn(folder), QStringList{c.fileName});
        EXPECT_EQ(namesIn(privateFolder()), QStringList());
    }
}

TEST_F(StagedPdfTest, IsNotReadyWhereTheFileMayNotBeReplaced) {
    // A file the user may not write is not replaced, as QSaveFile would not; root may write any.
    const QString readOnly = testing_support::freshFolder("writable") + "/read-only.pdf";
    place(readOnly, kOld, 0444);
    EXPECT_EQ(platform::StagedPdf(readOnly).isReady(), ::geteuid() == 0);
    EXPECT_EQ(testing_support::fileBytes(readOnly), kOld);
    EXPECT_EQ(namesIn(testing_support::freshFolder("writable")), QStringList{"read-only.pdf"});

    // A read-only folder without the file.
    const QString closed = testing_support::freshFolder("closed");
    {
        const testing_support::ReadOnlyFolder readOnlyFolder(closed);
        if (readOnlyFolder.holds()) {
            EXPECT_FALSE(platform::StagedPdf(closed + "/new.pdf").isReady());
        }
    }
    EXPECT_EQ(namesIn(closed), QStringList());

    EXPECT_FALSE(platform::StagedPdf(testing_support::dataHome() + "/missing/out.pdf").isReady());
    EXPECT_FALSE(platform::StagedPdf(testing_support::freshFolder("folder as target")).isReady());
}

// A sticky folder everyone may write to, such as /tmp, holding a link to a file elsewhere, or to
// its folder, on the path the print dialog named. The folder and the link are this user's or
// another user's; the file is printed or left alone.
enum class Linked { File, Folder };
enum class Owner { ThisUser, AnotherUser };

struct StickyLinkCase {
    const char* name;
    mode_t folderMode;
    Owner folderOwner;
    Owner linkOwner;
    bool followed;
    Linked linked = Linked::File;
};

void printThroughLink(const QString& base, const StickyLinkCase& c) {
    SCOPED_TRACE(c.name);
    const QString folder = base + "/shared";
    const QString file = base + "/mine/statement.pdf";
    QDir().mkpath(folder);
    QDir().mkpath(base + "/mine");
    place(file, kOld, 0600);
    const QString link = folder + (c.linked == Linked::File ? "/statement.pdf" : "/documents");
    ASSERT_TRUE(QFile::link(c.linked == Linked::File ? file : base + "/mine", link));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.folderMode), 0);
    std::optional<testing_support::AnotherUsersFile> anotherUsersLink, anotherUsersFolder;
    if (c.linkOwner == Owner::AnotherUser) {
        ASSERT_TRUE(anotherUsersLink.emplace(link).holds());
    }
    if (c.folderOwner == Owner::AnotherUser) {
        ASSERT_TRUE(anotherUsersFolder.emplace(folder).holds());
    }
    {
        platform::StagedPdf staged(c.linked == Linked::File ? link : link + "/statement.pdf");
        ASSERT_EQ(staged.isReady(), c.followed);
        if (c.followed) {
            paintPdf(staged, 1);
            EXPECT_TRUE(staged.commit());
        }
    }
    if (c.followed) EXPECT_EQ(wordsOf(file), QStringList{"Staged1"});
    else EXPECT_EQ(testing_support::fileBytes(file), kOld);
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), c.linked == Linked::File ? file : base + "/mine");
    EXPECT_EQ(namesIn(base + "/mine"), QStringList{"statement.pdf"});
}

TEST_F(StagedPdfTest, FollowsTheUsersOwnLinkInAStickyFolderEveryoneWritesTo) {
    printThroughLink(testing_support::freshFolder("own"), {"own link", 01777, Owner::ThisUser, Owner::ThisUser, true});
    printThroughLink(testing_support::freshFolder("own to the folder"),
                     {"own link to the folder", 01777, Owner::ThisUser, Owner::ThisUser, true, Linked::Folder});
}

TEST_F(StagedPdfTest, FollowsAnotherUsersLinkInAStickyFolderEveryoneWritesToOnlyWhenItIsTheFolderOwners) {
    if (!testing_support::AnotherUsersFile::canBeMade()) GTEST_SKIP() << testing_support::AnotherUsersFile::kWhyNot;
    constexpr Owner me = Owner::ThisUser, other = Owner::AnotherUser;
    const StickyLinkCase cases[] = {
        {"another user's link, sticky and open to all", 01777, me, other, false},
        {"the folder owner's link", 01777, other, other, true},
        {"another user's link, open to all but not sticky", 0777, me, other, true},
        {"another user's link, sticky but not open to all", 01775, me, other, true},
        {"another user's link to the folder, sticky and open to all", 01777, me, other, false, Linked::Folder},
        {"the folder owner's link to the folder", 01777, other, other, true, Linked::Folder},
        {"another user's link to the folder, open to all but not sticky", 0777, me, other, true, Linked::Folder},
    };
    for (const StickyLinkCase& c : cases) printThroughLink(testing_support::freshFolder(c.name), c);
}

// A printout clears what killed printouts left in the private folder, where files written in place
// are staged, and nothing of the folder it prints into: what stands there under names like those it
// stages under is the user's own (or, for root, another user's), which it is not sure it made; what
// a killed printout left there goes by its record at the next start. Nor does that start take them.
TEST_F(StagedPdfTest, ClearsWhatInterruptedPrintoutsLeftInThePrivateFolderButNoOtherFileAndNoneBeingWritten) {
    const QString folder = testing_support::freshFolder("leftovers");
    QDir().mkpath(privateFolder());
    place(privateFolder() + "/.statement.pdf.printing-1k2j3h4g5f6d7", "killed", 0600);
    // The user's own files, some named like staged printouts, and what is not a file of that kind.
    const QString cut = QString(231, 'n');
    const QStringList kept{".Invoice 1001.pdf.printing-0123456789xyz",
                           ".out.pdf.printing-3w5e11264sgsf",
                           '.' + cut + ".printing-0000000000000",
                           ".notes.printing-draft",
                           ".out.pdf.printing-ABCDEFGHIJKLM",
                           ".out.pdf.printing-",
                           ".out.pdf.printing-0123456789abcd",
                           ".out.pdf.printing-3w5e11264sgsg",
                           ".printing-0123456789abc",
                           ".out.pdf.5xYz1q",
                           "out.pdf.printing-0123456789abc",
                           "Invoice 1001.pdf"};
    for (const QString& name : kept) place(folder + '/' + name, "the user's", 0644);
    std::optional<testing_support::AnotherUsersFile> anotherUsers;
    if (testing_support::AnotherUsersFile::canBeMade()) anotherUsers.emplace(folder + '/' + kept[1]);
    place(privateFolder() + "/notes.txt", "the user's", 0600);
    ASSERT_TRUE(QFile::link(folder + "/Invoice 1001.pdf", folder + "/.link.pdf.printing-0123456789abc"));
    ASSERT_TRUE(QDir(folder).mkdir(".dir.pdf.printing-0123456789abc"));

    // Another printout into the folder, still writing.
    platform::StagedPdf running(folder + "/running.pdf");
    ASSERT_TRUE(running.isReady());
    QStringList runningNames = namesIn(folder);
    runningNames.removeIf([](const QString& name) { return !name.startsWith(".running.pdf.printing-"); });
    ASSERT_EQ(runningNames.size(), 1);
    ASSERT_TRUE(runningNames.first().size() == QString(".running.pdf.printing-").size() + 13);

    {
        platform::StagedPdf next(folder + "/out.pdf");
        ASSERT_TRUE(next.isReady());
        next.clearLeftovers();
        paintPdf(next, 1);
        EXPECT_TRUE(next.commit());
    }
    QStringList expected = kept + runningNames +
                           QStringList{".link.pdf.printing-0123456789abc", ".dir.pdf.printing-0123456789abc", "out.pdf"};
    expected.sort();
    EXPECT_EQ(namesIn(folder).join(", ").toStdString(), expected.join(", ").toStdString());
    for (const QString& name : kept)
        EXPECT_EQ(testing_support::fileBytes(folder + '/' + name), "the user's") << name.toStdString();
    // The running printout's record of the file it staged beside its own stays while it runs.
    QStringList privateNames = namesIn(privateFolder());
    EXPECT_EQ(privateNames.removeIf([](const QString& name) { return name.startsWith(".running.pdf.beside-"); }), 1);
    EXPECT_EQ(privateNames, QStringList{"notes.txt"});

    paintPdf(running, 1);
    EXPECT_TRUE(running.commit());
    EXPECT_EQ(wordsOf(folder + "/running.pdf"), QStringList{"Staged1"});
    EXPECT_EQ(namesIn(privateFolder()), QStringList{"notes.txt"});

    EXPECT_EQ(toldAtStart(), QStringList());
    anotherUsers.reset();
    expected.removeOne(runningNames.first());
    expected << "running.pdf";
    expected.sort();
    EXPECT_EQ(namesIn(folder).join(", ").toStdString(), expected.join(", ").toStdString());
    for (const QString& name : kept)
        EXPECT_EQ(testing_support::fileBytes(folder + '/' + name), "the user's") << name.toStdString();
}

// What a start cannot finish, or is none of the program's, is not kept hidden in the private folder
// untold: a printout whose record cannot be read is put under its own name and the user told where;
// what is named as the program's but is not (a link, a FIFO, a folder) is left alone and named once.
TEST_F(StagedPdfTest, AStartHidesNothingItFindsInThePrivateFolderAndNamesWhatIsNotItsOwnOnce) {
    const QString held = ".statement.pdf.printing-0123456789abc";
    const QString record = ".copy-0123456789abc";
    const QString kept = "A printout that was being written over a file was cut short, and it could not be "
                         "finished: the record of which file it was cannot be read. The new printout is kept as "
                         "%1/statement.pdf.";
    const QString stranger = "%1/%2 is named as one of Cobaltquill's printouts or their records, but it is none of "
                             "Cobaltquill's; it is left as it is.";
    const QString besideRecord = ".statement.pdf.beside-0123456789abc";
    enum class Left { DamagedRecord, UnreadableRecord, RecordALink, PrintoutAFifo, PrintoutAFolder, BesideRecordALink };
    const struct {
        const char* name;
        Left left;
        QStringList told;        // %1: the private folder
        QStringList namesAfter;  // in the private folder
    } cases[] = {
        {"a damaged record", Left::DamagedRecord, {kept}, {"statement.pdf"}},
        {"a record no one may read", Left::UnreadableRecord, {kept}, {"statement.pdf"}},
        {"a record that is a link", Left::RecordALink, {kept, stranger.arg("%1", record)},
         {".copy-0123456789abc", ".named-once", "statement.pdf"}},
        {"a printout that is a FIFO", Left::PrintoutAFifo, {stranger.arg("%1", held)}, {held, ".named-once"}},
        {"a printout that is a folder", Left::PrintoutAFolder, {stranger.arg("%1", held)}, {held, ".named-once"}},
        {"a record of a file staged beside that is a link", Left::BesideRecordALink,
         {stranger.arg("%1", besideRecord)}, {besideRecord, ".named-once"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(privateFolder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(privateFolder()));
        ::chmod(QFile::encodeName(privateFolder()).constData(), 0700);
        const QString at = privateFolder() + '/';
        switch (c.left) {
        case Left::DamagedRecord:
        case Left::UnreadableRecord:
            place(at + held, "the printout\n", 0600);
            place(at + record, "not a record\n", c.left == Left::UnreadableRecord ? 0 : 0600);
            break;
        case Left::RecordALink:
            place(at + held, "the printout\n", 0600);
            ASSERT_TRUE(QFile::link(testing_support::freshFolder("aimed at") + "/x", at + record));
            break;
        case Left::PrintoutAFifo: ASSERT_EQ(::mkfifo(QFile::encodeName(at + held).constData(), 0600), 0); break;
        case Left::PrintoutAFolder: ASSERT_TRUE(QDir().mkdir(at + held)); break;
        case Left::BesideRecordALink:
            ASSERT_TRUE(QFile::link(testing_support::freshFolder("aimed at") + "/y", at + besideRecord));
            break;
        }
        QStringList told;
        for (const QString& text : c.told) told << text.arg(privateFolder());
        EXPECT_EQ(toldAtStart().join('\n').toStdString(), told.join('\n').toStdString());
        QStringList namesAfter = c.namesAfter;
        namesAfter.sort();
        EXPECT_EQ(namesIn(privateFolder()).join(", ").toStdString(), namesAfter.join(", ").toStdString());
        if (namesAfter.contains("statement.pdf")) {
            EXPECT_EQ(testing_support::fileBytes(at + "statement.pdf"), "the printout\n");
        }
        // Named once: the next start finds it as it was, and says nothing.
        EXPECT_EQ(toldAtStart().join('\n').toStdString(), "");
        EXPECT_EQ(namesIn(privateFolder()).join(", ").toStdString(), namesAfter.join(", ").toStdString());
    }
}

}  // namespace

// A PDF put in place as QSaveFile replaces a file: whole or not at all, the target's mode and
// links kept, and what interrupted printouts left cleared by the next one into the folder.
#include "FileSizeLimit.h"
#include "PdfText.h"
#include "TestEnvironment.h"
#include "platform/printing/StagedPdf.h"
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kOld = "the earlier file\n";

QString freshFolder(const QString& name) {
    const QString folder = testing_support::dataHome() + '/' + name;
    QDir().mkpath(folder);
    return folder;
}

QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

void place(const QString& path, const QByteArray& content, mode_t mode) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    ::chmod(QFile::encodeName(path).constData(), mode);
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t modeOf(const QString& path) {
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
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

TEST(StagedPdf, ReplacesAFileWholeWithItsModeAndLinksKept) {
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
        const QString folder = freshFolder(c.name);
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

TEST(StagedPdf, LeavesTheEarlierFileAndNothingElseWhenNotCommittedOrAWriteFailed) {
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
        const QString folder = freshFolder(c.name);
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
                const testing_support::FileSizeLimit limit(100000);
                staged.device().write("%PDF-1.4\n");
                staged.device().write(QByteArray(300000, 'x'));
            }
            staged.device().write("trailer\n%%EOF\n");
            EXPECT_FALSE(staged.commit());
        }
        EXPECT_EQ(namesIn(folder), c.earlier ? QStringList{"out.pdf"} : QStringList());
        if (c.earlier) {
            EXPECT_EQ(contentOf(target), kOld);
            EXPECT_EQ(modeOf(target), mode_t(0600));
        }
    }
}

TEST(StagedPdf, WritesInPlaceWhereTheFolderTakesNoNewFileAndIsNotReadyWhereTheFileMayNotBeReplaced) {
    const QString folder = freshFolder("read-only");
    const QString target = folder + "/out.pdf";
    place(target, kOld, 0644);
    ::chmod(QFile::encodeName(folder).constData(), 0555);
    {
        platform::StagedPdf staged(target);
        ASSERT_TRUE(staged.isReady());
        paintPdf(staged, 2);
        EXPECT_TRUE(staged.commit());
    }
    EXPECT_EQ(wordsOf(target), (QStringList{"Staged1", "Staged2"}));
    EXPECT_EQ(namesIn(folder), QStringList{"out.pdf"});
    ::chmod(QFile::encodeName(folder).constData(), 0755);

    // A file the user may not write is not replaced, as QSaveFile would not; root may write any.
    const QString readOnly = freshFolder("writable") + "/read-only.pdf";
    place(readOnly, kOld, 0444);
    EXPECT_EQ(platform::StagedPdf(readOnly).isReady(), ::geteuid() == 0);
    EXPECT_EQ(contentOf(readOnly), kOld);
    EXPECT_EQ(namesIn(freshFolder("writable")), QStringList{"read-only.pdf"});

    EXPECT_FALSE(platform::StagedPdf(testing_support::dataHome() + "/missing/out.pdf").isReady());
    EXPECT_FALSE(platform::StagedPdf(freshFolder("folder as target")).isReady());
}

TEST(StagedPdf, ClearsWhatInterruptedPrintoutsLeftButNoOtherFileAndNoneBeingWritten) {
    const QString folder = freshFolder("leftovers");
    // What killed printouts left: hidden, of their kind, locked by no one.
    place(folder + "/.Invoice 1001.pdf.printing-3kq9z0x1", "killed", 0644);
    place(folder + "/.out.pdf.printing-a", "killed", 0600);
    // The user's own files, and what is not a file of that kind.
    const QStringList kept{".notes.printing-ABC", ".out.pdf.printing-", ".out.pdf.5xYz1q", "out.pdf.printing-abc",
                           "Invoice 1001.pdf"};
    for (const QString& name : kept) place(folder + '/' + name, "the user's", 0644);
    ASSERT_TRUE(QFile::link(folder + "/Invoice 1001.pdf", folder + "/.link.pdf.printing-abc"));
    ASSERT_TRUE(QDir(folder).mkdir(".dir.pdf.printing-abc"));

    // Another printout into the folder, still writing.
    platform::StagedPdf running(folder + "/running.pdf");
    ASSERT_TRUE(running.isReady());
    QStringList runningNames = namesIn(folder);
    runningNames.removeIf([](const QString& name) { return !name.startsWith(".running.pdf.printing-"); });
    ASSERT_EQ(runningNames.size(), 1);

    {
        platform::StagedPdf next(folder + "/out.pdf");
        ASSERT_TRUE(next.isReady());
        next.clearLeftovers();
        paintPdf(next, 1);
        EXPECT_TRUE(next.commit());
    }
    QStringList expected = kept + runningNames + QStringList{".link.pdf.printing-abc", ".dir.pdf.printing-abc", "out.pdf"};
    expected.sort();
    EXPECT_EQ(namesIn(folder), expected);
    for (const QString& name : kept) EXPECT_EQ(contentOf(folder + '/' + name), "the user's") << name.toStdString();

    paintPdf(running, 1);
    EXPECT_TRUE(running.commit());
    EXPECT_EQ(wordsOf(folder + "/running.pdf"), QStringList{"Staged1"});
}

}  // namespace

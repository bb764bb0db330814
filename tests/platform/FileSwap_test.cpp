// Files of one folder swapped as one step, and the folder settled after a crash cut a swap
// short: in each state a crash can leave, and with a journal that is not the program's.
#include "platform/files/FileSwap.h"
#include "platform/files/SettledFolder.h"
#include "platform/files/SwapJournal.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::files::SwapJournal;

// The names passed to settle; a journal that speaks of any other file is refused.
const QStringList kNames{"data.rsd", "logo.tif"};

class FileSwap : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isOpen()); }

    // Creates the file or replaces its content. The file object closes at the end of the helper,
    // so the bytes are on hand for whatever the test calls next.
    void write(const QString& name, const QByteArray& content) const {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    void link(const QString& name, const QString& second) const {
        // A hard link: both names lead to the same file, and removing one leaves the other intact.
        ASSERT_EQ(::link(QFile::encodeName(dir.filePath(name)).constData(),
                         QFile::encodeName(dir.filePath(second)).constData()),
                  0);
    }
    // Every name in the folder with its content.
    QStringList contents() const {
        QStringList found;
        // Hidden entries are listed too, so a journal left behind would show up. The order is by
        // name, which the expected lists follow.
        for (const QString& name : QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                                  QDir::NoDotAndDotDot,
                                                              QDir::Name)) {
            // Only regular files are read: a FIFO would not let go.
            QFile file(dir.filePath(name));
            const bool readable = QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly);
            // A folder or FIFO appears as "?", so its presence is still checked.
            found << name + "=" + (readable ? QString::fromUtf8(file.readAll()) : "?");
        }
        return found;
    }
    void journal(SwapJournal::Direction direction) const {
        // Each step gives the name, the new copy waiting to take it and the name under which the
        // old file is kept. The tests lay out files under these same names to stage the moment of
        // the crash.
        const SwapJournal plan{direction,
                               {{"data.rsd", "data.rsd.partial-a1", "data.rsd.previous-b2"},
                                {"logo.tif", "logo.tif.partial-c3", "logo.tif.previous-d4"}}};
        ASSERT_TRUE(platform::files::writeJournal(folder.descriptor(), plan));
    }

    QTemporaryDir dir;
    // Declared after dir because it opens that path; being destroyed first, it is gone before the
    // temporary folder is removed.
    platform::SettledFolder folder{dir.path()};
};

TEST_F(FileSwap, PutsEveryCopyInPlaceAndRemovesANameThatIsToGo) {
    write("data.rsd", "old data");
    write("logo.tif", "old logo");
    write("data.rsd.partial-a1", "new data");
    // An empty copy name means the file is to be removed. The single entry expected below also
    // shows that no journal or kept old file stays behind.
    ASSERT_TRUE(platform::files::swapFiles(folder.descriptor(), {{"data.rsd", "data.rsd.partial-a1"}, {"logo.tif", ""}}));
    EXPECT_EQ(contents(), QStringList{"data.rsd=new data"});
}

TEST_F(FileSwap, AFolderUnderANameStopsItAndEverythingGoesBack) {
    write("data.rsd", "old data");
    // The folder is not empty, so a file cannot be renamed over it and the second step fails after
    // the first could be done.
    ASSERT_TRUE(QDir(dir.path()).mkpath("logo.tif/inside"));
    write("data.rsd.partial-a1", "new data");
    write("logo.tif.partial-c3", "new logo");
    EXPECT_FALSE(platform::files::swapFiles(folder.descriptor(), {{"data.rsd", "data.rsd.partial-a1"},
                                                                  {"logo.tif", "logo.tif.partial-c3"}}));
    // The old data is back, and both new copies are gone as well.
    EXPECT_EQ(contents(), (QStringList{"data.rsd=old data", "logo.tif=?"}));
}

TEST_F(FileSwap, ASwapCutShortGoingForwardIsCarriedThrough) {
    // The first name swapped, the second not yet.
    write("data.rsd", "new data");
    // The old file is still held under its second name, so either direction remains possible; the
    // journal's direction decides.
    write("data.rsd.previous-b2", "old data");
    write("logo.tif", "old logo");
    write("logo.tif.partial-c3", "new logo");
    journal(SwapJournal::Direction::Forward);
    EXPECT_TRUE(folder.settle(kNames));
    // Finishing the swap also clears away the kept old file and the journal.
    EXPECT_EQ(contents(), (QStringList{"data.rsd=new data", "logo.tif=new logo"}));
}

TEST_F(FileSwap, ASwapCutShortGoingBackEndsWhereItBegan) {
    // The first name swapped when the second failed, and the way back decided.
    write("data.rsd", "new data");
    write("data.rsd.previous-b2", "old data");
    write("logo.tif", "old logo");
    // The old logo has both names: it was linked for keeping, but the new copy had not yet
    // replaced it.
    link("logo.tif", "logo.tif.previous-d4");
    write("logo.tif.partial-c3", "new logo");
    journal(SwapJournal::Direction::Back);
    EXPECT_TRUE(folder.settle(kNames));
    // The same files as before the swap began, with the unused new logo removed too.
    EXPECT_EQ(contents(), (QStringList{"data.rsd=old data", "logo.tif=old logo"}));
}

TEST_F(FileSwap, AJournalOfOtherFilesOrAFifoInItsPlaceIsLeftAloneWithEverythingElse) {
    struct Case {
        const char* name;
        QByteArray journal;  // empty: a FIFO
    };
    // A journal is a direction line, then one line per step with three fields parted by tabs; the
    // last is empty where no old file is kept. Each row breaks one rule: a name outside kNames, a
    // path leading out, a copy not named after its file, or no step at all.
    const Case cases[] = {
        {"another file", "forward\npasswd\tpasswd.partial-a1\t\n"},
        {"a path out of the folder", "forward\ndata.rsd\t../data.rsd.partial-a1\t\n"},
        {"a name that is no copy", "forward\ndata.rsd\tlogo.tif\t\n"},
        {"no steps", "forward\n"},
        {"a FIFO", ""},
    };
    write("data.rsd", "old data");
    write("data.rsd.partial-a1", "new data");
    // This copy really exists, so a journal wrongly followed would change the folder's contents.
    write("passwd.partial-a1", "new password");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(dir.filePath(".cobaltquill-swap"));
        // Opening a FIFO to read normally waits for a writer, so settle must turn it down without
        // hanging.
        if (c.journal.isEmpty())
            ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(".cobaltquill-swap")).constData(), 0600), 0);
        else
            write(".cobaltquill-swap", c.journal);
        // Taken after the journal is in place, so the comparison also proves that the refused
        // journal itself was not removed.
        const QStringList before = contents();
        EXPECT_FALSE(folder.settle(kNames));
        EXPECT_EQ(contents(), before);
    }
}

}  // namespace

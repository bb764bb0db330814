// A printout refused before its first page says why in a user's words, after "The printout could
// not be written to <file>: ", and leaves nothing: the print dialog says so when Print is pressed,
// and the printout again as it begins. The queue's own file names the disk it is on.
#include "CacheHome.h"
#include "FullDevice.h"
#include "HangLimit.h"
#include "NamespaceRoot.h"
#include "PrintDialogGestures.h"
#include "ReadOnlyFolder.h"
#include "SmallDisk.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "platform/printjob/PagedPrintRun.h"
#include "platform/printjob/dialogs/PrintDialog.h"
#include "platform/printjob/pdf/QueueSpool.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::PrintResult;
using testing_support::recorder;

const QByteArray kEarlier = "the earlier file\n";

platform::DrawPages onePage() {
    return [](platform::PageCanvas& canvas) { canvas.drawString(QStringLiteral("Page1"), 25, 110); };
}

// Prints to `file`, which is refused: first through the print dialog, whose Print says why and
// leaves the dialog open, before Qt's dialog looks at the name; then past the dialog, as where the
// name changed after it, when the printout itself says why. The message each time, and the
// folder's names as they were.
void expectRefused(const QString& file, const QString& folder, const QString& reason) {
    const QStringList message{"The printout could not be written to " + file + ": " + reason};
    const QStringList before = testing_support::namesIn(folder);
    recorder().shown.clear();
    recorder().showRealPrintDialog = true;
    {
        // Qt's own check would wait on a FIFO for ever.
        const testing_support::HangLimit limit;
        const testing_support::MessageBoxAnswer qtsOwn(QMessageBox::Ok);
        const testing_support::PrintDialogAnswer answer([&](platform::PrintDialog* dialog) {
            testing_support::typeFileName(dialog, file);
            testing_support::pressPrint(dialog);
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(recorder().shown.join('\n').toStdString(), message.join('\n').toStdString());
            testing_support::pressCancel(dialog);
        });
        EXPECT_EQ(platform::printPages("Refused", onePage()), PrintResult::Cancelled);
        EXPECT_EQ(qtsOwn.texts(), QStringList());
    }
    EXPECT_EQ(testing_support::namesIn(folder), before);
    recorder().shown.clear();
    recorder().showRealPrintDialog = false;
    recorder().printAnswers << file;
    EXPECT_EQ(platform::printPages("Refused", onePage()), PrintResult::Failed);
    EXPECT_EQ(recorder().shown.join('\n').toStdString(), message.join('\n').toStdString());
    EXPECT_EQ(testing_support::namesIn(folder), before);
}

enum class Setting {
    FolderName,
    MissingFolder,
    FolderUnderTheName,
    FifoUnderTheName,
    LinksGoingRound,
    ReadOnlyFolder,
    FileNotToBeWritten,
    AnotherUsersLink,
};

struct RefusalCase {
    const char* name;
    Setting setting;
    const char* reason;  // %1: the case's folder
};

// The file a case prints to, in `base`; nothing where the case cannot be made for this user.
std::optional<QString> setUp(Setting setting, const QString& base) {
    switch (setting) {
    case Setting::FolderName: return base + "/out.pdf/";
    case Setting::MissingFolder: return base + "/missing/out.pdf";
    case Setting::FolderUnderTheName:
        QDir(base).mkdir("out.pdf");
        return base + "/out.pdf";
    case Setting::FifoUnderTheName:
        ::mkfifo(QFile::encodeName(base + "/out.pdf").constData(), 0644);
        return base + "/out.pdf";
    case Setting::LinksGoingRound:
        QFile::link(base + "/b.pdf", base + "/a.pdf");
        QFile::link(base + "/a.pdf", base + "/b.pdf");
        return base + "/a.pdf";
    case Setting::ReadOnlyFolder: return base + "/out.pdf";
    case Setting::FileNotToBeWritten:
        // Root may write any file.
        if (::geteuid() == 0) return std::nullopt;
        EXPECT_TRUE(testing_support::writeFile(base + "/out.pdf", kEarlier));
        ::chmod(QFile::encodeName(base + "/out.pdf").constData(), 0444);
        return base + "/out.pdf";
    case Setting::AnotherUsersLink: {
        // Only root gives a link to another user; sticky and open to all, the folder is as /tmp is.
        QDir(base).mkdir("shared");
        EXPECT_TRUE(testing_support::writeFile(base + "/statement.pdf", kEarlier));
        const QString link = base + "/shared/statement.pdf";
        QFile::link(base + "/statement.pdf", link);
        constexpr uid_t kNobody = 65534;
        if (::geteuid() != 0 || ::lchown(QFile::encodeName(link).constData(), kNobody, gid_t(-1)) != 0)
            return std::nullopt;
        ::chmod(QFile::encodeName(base + "/shared").constData(), 01777);
        return link;
    }
    }
    return std::nullopt;
}

TEST(PrintRefusals, EachRefusalBeforeTheFirstPageSaysWhy) {
    const RefusalCase cases[] = {
        {"a name that ends in /", Setting::FolderName, "its name is that of a folder, not of a file."},
        {"a folder that does not exist", Setting::MissingFolder, "the folder %1/missing does not exist."},
        {"a folder under the name", Setting::FolderUnderTheName, "it is a folder."},
        {"a FIFO under the name", Setting::FifoUnderTheName, "it is not an ordinary file."},
        {"links that lead to each other", Setting::LinksGoingRound, "its path goes through too many links."},
        {"a folder that takes no new file", Setting::ReadOnlyFolder, "its folder takes no new file."},
        {"a file the user may not write", Setting::FileNotToBeWritten, "you may not write to it."},
        {"another user's link in a sticky folder everyone may write to", Setting::AnotherUsersLink,
         "the link %1/shared/statement.pdf was made by another user in a folder everyone may write to, and is not "
         "followed."},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString base = testing_support::freshFolder(c.name);
        const std::optional<QString> file = setUp(c.setting, base);
        if (!file) {
            std::printf("not made for this user: %s\n", c.name);
            continue;
        }
        std::optional<testing_support::ReadOnlyFolder> readOnly;
        if (c.setting == Setting::ReadOnlyFolder) {
            readOnly.emplace(base);
            if (!readOnly->holds()) {
                std::printf("not made here: %s\n", c.name);
                continue;
            }
        }
        expectRefused(*file, base, QString::fromUtf8(c.reason).replace("%1", base));
    }
}

TEST(PrintRefusals, OnADiskThatTakesNoNewFileEachRefusalSaysWhy) {
    RUN_AS_ROOT_OF_A_NAMESPACE_UNLESS_ROOT();
    enum class Disk { ReadOnly, NoMoreFiles };
    struct Case {
        const char* name;
        Disk disk;
        bool earlier;  // a file stands under the name
        const char* reason;
    };
    const Case cases[] = {
        {"a read-only disk, a new file", Disk::ReadOnly, false, "the disk is read-only."},
        {"a read-only disk, over a file", Disk::ReadOnly, true, "the disk is read-only."},
        {"a disk that can hold no more files", Disk::NoMoreFiles, false, "the disk can hold no more files."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = testing_support::freshFolder(c.name);
        const testing_support::SmallDisk disk(folder, 256 * 1024, 8);
        if (!disk.holds()) GTEST_SKIP() << "only root can mount a small disk here";
        if (c.earlier) {
            ASSERT_TRUE(testing_support::writeFile(folder + "/out.pdf", kEarlier));
        }
        ASSERT_TRUE(c.disk == Disk::ReadOnly ? disk.makeReadOnly() : disk.fillFiles());
        expectRefused(folder + "/out.pdf", folder, c.reason);
        if (c.earlier) {
            EXPECT_EQ(testing_support::fileBytes(folder + "/out.pdf"), kEarlier);
        }
    }
}

TEST(PrintRefusals, TheQueuesOwnFileSaysWhichDiskIsFullOrWhyItCannotBeMade) {
    const QString cache = testing_support::freshFolder("cache");
    const testing_support::CacheHome cacheHome(cache);
    const QString folder = cache + "/cobaltquill-printouts";
    {
        platform::QueueSpool spool;
        ASSERT_TRUE(spool.isOpen());
        ASSERT_EQ(testing_support::fillUpFilesUnder(folder + "/printout-"), 1);
        spool.device().write(QByteArray(100000, 'x'));
        QFile document;
        EXPECT_FALSE(spool.openToRead(document));
        EXPECT_EQ(spool.writeFailure(), "the disk holding " + folder + " is full.");
    }
    // Its folder's name taken by a file.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(testing_support::writeFile(folder, kEarlier));
    const platform::QueueSpool refused;
    EXPECT_FALSE(refused.isOpen());
    EXPECT_EQ(refused.writeFailure(), folder + " is not a folder.");
}

}  // namespace

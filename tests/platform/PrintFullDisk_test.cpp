// A printout onto a full disk, in the file's own folder or in the user's cache, where a file
// written over in place is prepared: it stops at the first write that fails, says which disk is
// full, and leaves the file as it was. Written over in place, the file's own disk filling up
// stops it as soon, or before the first page where that can be known.
#include "CacheHome.h"
#include "FullDevice.h"
#include "NamespaceRoot.h"
#include "ReadOnlyFolder.h"
#include "SmallDisk.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "platform/printjob/PagedPrintRun.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

using platform::PageCanvas;
using platform::PrintResult;
using testing_support::recorder;

const QByteArray kEarlierFile = "the earlier file\n";
constexpr int kPages = 100;

// A picture no compression shrinks, a new one a page.
QImage noise(int page) {
    QImage picture(256, 256, QImage::Format_RGB32);
    QRandomGenerator pixels{quint32(page)};
    for (int y = 0; y < picture.height(); ++y)
        pixels.fillRange(reinterpret_cast<quint32*>(picture.scanLine(y)), picture.width());
    return picture;
}

// Pages of noise, each past the 64 KiB the file is written in, so that every page's writes reach
// the disk before the page after it is drawn. Counts the pages drawn, from any thread.
class NoisyPages : public platform::PagedPrintout {
public:
    // `beforePage` runs on the print worker before each page is drawn.
    explicit NoisyPages(std::function<void(int page)> beforePage = {}) : beforePage_(std::move(beforePage)) {}
    int countPages(QSizeF, platform::ApartWork&) const override { return kPages; }
    void drawPage(int page, PageCanvas& canvas) const override {
        if (beforePage_) beforePage_(page);
        canvas.drawPicture(noise(page), 40, 40, 400, 400);
        canvas.drawString(QStringLiteral("Noise%1").arg(page + 1), 40, 480);
        drawn.fetch_add(1);
    }
    mutable std::atomic<int> drawn{0};

private:
    std::function<void(int)> beforePage_;
};

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Where the pages are written: beside the file, or, over a file in a folder that takes no new
// one, in the private folder of the user's cache.
enum class Staged { Beside, InCache };

struct FullDiskCase {
    const char* name;
    Staged staged;
};

const FullDiskCase kFullDiskCases[] = {
    {"the file's own disk", Staged::Beside},
    {"the cache's disk, the file written over in place", Staged::InCache},
};

// A case's folders: the printout's and the user's cache.
struct PrintoutFolders {
    explicit PrintoutFolders(const QString& name)
        : printouts(testing_support::freshFolder(name) + "/printouts"), cache(testing_support::freshFolder(name) + "/cache") {
        QDir().mkpath(printouts);
        QDir().mkpath(cache);
    }
    QString file() const { return printouts + "/statement.pdf"; }
    QString privateFolder() const { return cache + "/cobaltquill-printing"; }

    QString printouts;
    QString cache;
};

QString fullDiskMessage(const PrintoutFolders& folders, Staged staged) {
    return "The printout could not be written to " + folders.file() + ": " +
           (staged == Staged::Beside ? QStringLiteral("the disk is full.")
                                     : "the disk holding " + folders.privateFolder() + " is full.");
}

// What a failed printout leaves: the earlier file where there was one, no file of its own.
void expectLeftAsItWas(const PrintoutFolders& folders, Staged staged) {
    QStringList left = testing_support::namesIn(folders.printouts);
    left.removeIf([](const QString& name) { return !name.contains("statement.pdf"); });
    EXPECT_EQ(left, staged == Staged::InCache ? QStringList{"statement.pdf"} : QStringList());
    if (staged == Staged::InCache) {
        EXPECT_EQ(testing_support::fileBytes(folders.file()), kEarlierFile);
    }
    EXPECT_EQ(testing_support::namesIn(folders.privateFolder()), QStringList());
}

TEST(PrintFullDisk, TheDiskFillingUpStopsThePrintoutAtTheFirstFailedWriteAndSaysWhichDisk) {
    // The page before which the disk fills up.
    constexpr int kFilledAt = 3;
    for (const FullDiskCase& c : kFullDiskCases) {
        SCOPED_TRACE(c.name);
        recorder().shown.clear();
        const PrintoutFolders folders(c.name);
        const testing_support::CacheHome cacheHome(folders.cache);
        const QString stagedIn = c.staged == Staged::Beside ? folders.printouts : folders.privateFolder();
        {
            std::optional<testing_support::ReadOnlyFolder> readOnly;
            if (c.staged == Staged::InCache) {
                writeFile(folders.file(), kEarlierFile);
                readOnly.emplace(folders.printouts);
                if (!readOnly->holds()) GTEST_SKIP() << "root cannot make a folder that takes no new file here";
            }
            int filledUp = 0;
            const NoisyPages pages([&](int page) {
                if (page == kFilledAt) filledUp = testing_support::fillUpFilesUnder(stagedIn + "/.statement.pdf.printing-");
            });
            recorder().printAnswers << folders.file();
            EXPECT_EQ(platform::printPages("Statement", pages), PrintResult::Failed);
            ASSERT_EQ(filledUp, 1);
            // The page in hand when the disk filled up, and the next, whose writes fail.
            EXPECT_LE(pages.drawn.load(), kFilledAt + 2);
        }
        EXPECT_EQ(recorder().shown.join('\n').toStdString(), fullDiskMessage(folders, c.staged).toStdString());
        expectLeftAsItWas(folders, c.staged);
    }
}

TEST(PrintFullDisk, AFullDiskStopsThePrintoutAtItsFirstWriteAndSaysWhichDisk) {
    RUN_AS_ROOT_OF_A_NAMESPACE_UNLESS_ROOT();
    constexpr int kRoom = 256 * 1024;
    for (const FullDiskCase& c : kFullDiskCases) {
        SCOPED_TRACE(c.name);
        recorder().shown.clear();
        const PrintoutFolders folders(c.name);
        const testing_support::CacheHome cacheHome(folders.cache);
        {
            // The disk the pages are written on is full; the one of a file written over in place
            // takes no new file.
            const testing_support::SmallDisk printouts(folders.printouts, kRoom, 8);
            const testing_support::SmallDisk cache(folders.cache, kRoom, 8);
            if (!printouts.holds() || !cache.holds()) GTEST_SKIP() << "only root can mount a small disk here";
            if (c.staged == Staged::Beside) {
                ASSERT_TRUE(printouts.fillBytes());
            } else {
                writeFile(folders.file(), kEarlierFile);
                ASSERT_TRUE(printouts.fillFiles());
                ASSERT_TRUE(cache.fillBytes());
            }
            const NoisyPages pages;
            recorder().printAnswers << folders.file();
            EXPECT_EQ(platform::printPages("Statement", pages), PrintResult::Failed);
            // The first page, whose writes fail, and the next, in hand when they did.
            EXPECT_LE(pages.drawn.load(), 2);
            EXPECT_EQ(recorder().shown.join('\n').toStdString(), fullDiskMessage(folders, c.staged).toStdString());
            expectLeftAsItWas(folders, c.staged);
        }
    }
}

TEST(PrintFullDisk, WrittenInPlaceTheFilesDiskFillingUpStopsThePrintoutWithinAFewPages) {
    RUN_AS_ROOT_OF_A_NAMESPACE_UNLESS_ROOT();
    struct Case {
        const char* name;
        QByteArray earlier;
        bool filled;  // no room left on the disk at the start
        int mostPagesDrawn;
    };
    const Case cases[] = {
        // A page takes more than 64 KiB: the disk holds three at most, the fourth fills it, and
        // the fifth is in hand.
        {"room for a few pages", kEarlierFile, false, 5},
        // The first page's writes fail, the next is in hand.
        {"no room, over a file", kEarlierFile, true, 2},
        // Even the file's first byte needs room: known before the first page.
        {"no room, over an empty file", QByteArray(), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder().shown.clear();
        const PrintoutFolders folders(c.name);
        const testing_support::CacheHome cacheHome(folders.cache);
        {
            // The file's disk takes no new file, so the file is written over in place, and the
            // pages are prepared in the cache, which has room.
            const testing_support::SmallDisk printouts(folders.printouts, 256 * 1024, 8);
            if (!printouts.holds()) GTEST_SKIP() << "only root can mount a small disk here";
            writeFile(folders.file(), c.earlier);
            if (c.filled) {
                ASSERT_TRUE(printouts.fillBytes());
            }
            ASSERT_TRUE(printouts.fillFiles());
            struct statvfs before {};
            ASSERT_EQ(::statvfs(QFile::encodeName(folders.printouts).constData(), &before), 0);
            const NoisyPages pages;
            recorder().printAnswers << folders.file();
            EXPECT_EQ(platform::printPages("Statement", pages), PrintResult::Failed);
            EXPECT_LE(pages.drawn.load(), c.mostPagesDrawn);
            EXPECT_EQ(recorder().shown,
                      QStringList{"The printout could not be written to " + folders.file() + ": the disk is full."});
            EXPECT_EQ(testing_support::fileBytes(folders.file()), c.earlier);
            EXPECT_EQ(testing_support::namesIn(folders.privateFolder()), QStringList());
            // The room taken for the pages is given back.
            struct statvfs after {};
            ASSERT_EQ(::statvfs(QFile::encodeName(folders.printouts).constData(), &after), 0);
            EXPECT_EQ(after.f_bfree, before.f_bfree);
        }
    }
}

}  // namespace

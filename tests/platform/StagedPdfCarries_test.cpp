// A PDF printed over a file keeps what the file carried: its access list (ACL) with named users
// and groups and its mask, its user.* extended attributes, and its other names (hard links), which
// a new file would part it from. As the test's own user, root or not.
#include "PdfText.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "platform/printjob/StagedPdf.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace {

const QByteArray kAccessList = "system.posix_acl_access";
const QByteArray kNote = "user.cobaltquill.note";

// The kernel's form of an access list: a version, then each entry's tag, permissions and id, in
// the order of their tags. Here: the owner rw, user 4242 rw, the group r, group 4243 r, the mask
// rw, others nothing; the file's mode then reads 0660.
QByteArray accessList() {
    struct Entry {
        std::uint16_t tag;
        std::uint16_t permissions;
        std::uint32_t id;
    };
    constexpr std::uint32_t kNoId = 0xffffffff;
    const Entry entries[] = {{0x01, 6, kNoId}, {0x02, 6, 4242}, {0x04, 4, kNoId},
                             {0x08, 4, 4243},  {0x10, 6, kNoId}, {0x20, 0, kNoId}};
    const std::uint32_t version = 2;
    QByteArray blob(reinterpret_cast<const char*>(&version), sizeof version);
    blob.append(reinterpret_cast<const char*>(entries), sizeof entries);
    return blob;
}

QByteArray attributeOf(const QString& path, const QByteArray& name) {
    QByteArray value(4096, '\0');
    const ssize_t size = ::lgetxattr(QFile::encodeName(path).constData(), name.constData(), value.data(), value.size());
    return size < 0 ? QByteArray() : value.left(size);
}

bool attach(const QString& path, const QByteArray& name, const QByteArray& value) {
    return ::lsetxattr(QFile::encodeName(path).constData(), name.constData(), value.constData(), value.size(), 0) == 0;
}

struct stat infoOf(const QString& path) {
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

QStringList pagesOf(const QString& pdf) {
    QStringList words;
    for (const testing_support::PdfWord& word : testing_support::pdfWords(pdf)) words << word.text;
    return words;
}

const QStringList kPrinted{"Carried1", "Carried2"};

bool printOver(const QString& file) {
    platform::StagedPdf staged(file);
    if (!staged.isReady()) return false;
    {
        QPdfWriter writer(&staged.device());
        QPainter painter(&writer);
        painter.drawText(200, 400, kPrinted[0]);
        writer.newPage();
        painter.drawText(200, 400, kPrinted[1]);
    }
    return staged.commit();
}

// The user's cache, where a file written in place is staged, is the test's own.
class StagedPdfCarries : public testing::Test {
protected:
    void SetUp() override {
        savedCache_ = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(QFileInfo(testing_support::dataHome()).path() + "/cache"));
    }
    void TearDown() override {
        if (savedCache_.isNull()) qunsetenv("XDG_CACHE_HOME");
        else qputenv("XDG_CACHE_HOME", savedCache_);
    }

private:
    QByteArray savedCache_;
};

TEST_F(StagedPdfCarries, TheAccessListAndUserAttributesOfTheFileItReplaces) {
    struct Case {
        const char* name;
        bool accessList;
        bool note;
    };
    const Case cases[] = {
        {"an access list", true, false},
        {"an attribute of the user's", false, true},
        {"both", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = testing_support::freshFolder(c.name) + "/statement.pdf";
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.close();
        ::chmod(QFile::encodeName(file).constData(), 0600);
        if (c.accessList && !attach(file, kAccessList, accessList()))
            GTEST_SKIP() << "the test's folder keeps no access lists here: " << std::strerror(errno);
        if (c.note && !attach(file, kNote, "kept"))
            GTEST_SKIP() << "the test's folder keeps no extended attributes here: " << std::strerror(errno);
        const struct stat before = infoOf(file);
        const QByteArray listBefore = attributeOf(file, kAccessList);

        ASSERT_TRUE(printOver(file));
        EXPECT_EQ(pagesOf(file), kPrinted);
        // Replaced by a new file made beside it, not written over in place.
        EXPECT_NE(infoOf(file).st_ino, before.st_ino);
        EXPECT_EQ(attributeOf(file, kAccessList), listBefore);
        EXPECT_EQ(attributeOf(file, kNote), c.note ? QByteArray("kept") : QByteArray());
        EXPECT_EQ(infoOf(file).st_mode & 07777, before.st_mode & 07777);
        EXPECT_EQ(testing_support::namesIn(QFileInfo(file).path()), QStringList{"statement.pdf"});
    }
}

TEST_F(StagedPdfCarries, AllTheNamesOfAFileWithMoreThanOne) {
    const QString folder = testing_support::freshFolder("hard links");
    QDir().mkpath(folder + "/elsewhere");
    const QString file = folder + "/statement.pdf";
    const QString otherName = folder + "/elsewhere/copy of statement.pdf";
    QFile earlier(file);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("the earlier file\n");
    earlier.close();
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(otherName).constData()), 0);
    const ino_t inode = infoOf(file).st_ino;

    ASSERT_TRUE(printOver(file));
    EXPECT_EQ(pagesOf(file), kPrinted);
    EXPECT_EQ(pagesOf(otherName), kPrinted);
    EXPECT_EQ(infoOf(file).st_ino, inode);
    EXPECT_EQ(infoOf(file).st_nlink, nlink_t(2));
    EXPECT_EQ(testing_support::namesIn(folder), (QStringList{"elsewhere", "statement.pdf"}));
}

}  // namespace

// A PDF printed over a file keeps what the file carried and gains nothing: its access list (ACL)
// with named users and groups and its mask, or none where it had none, whatever the folder's
// default list, its user.* extended attributes (and, for root, its trusted.* ones), and its other
// names (hard links), which a new file would part it from. As the test's own user, root or not.
#include "PdfText.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "platform/printjob/pdf/StagedPdf.h"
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
// the order of their tags.
struct AccessEntry {
    std::uint16_t tag;
    std::uint16_t permissions;
    std::uint32_t id;
};
constexpr std::uint32_t kNoId = 0xffffffff;

template <size_t count>
QByteArray accessListOf(const AccessEntry (&entries)[count]) {
    const std::uint32_t version = 2;
    QByteArray blob(reinterpret_cast<const char*>(&version), sizeof version);
    blob.append(reinterpret_cast<const char*>(entries), sizeof entries);
    return blob;
}

// The owner rw, user 4242 rw, the group r, group 4243 r, the mask rw, others nothing; the file's
// mode then reads 0660.
QByteArray accessList() {
    const AccessEntry entries[] = {{0x01, 6, kNoId}, {0x02, 6, 4242}, {0x04, 4, kNoId},
                                   {0x08, 4, 4243},  {0x10, 6, kNoId}, {0x20, 0, kNoId}};
    return accessListOf(entries);
}

// A folder's default list that lets more in: user 4242 and group 4244 may write, others read.
QByteArray folderDefaultList() {
    const AccessEntry entries[] = {{0x01, 6, kNoId}, {0x02, 6, 4242}, {0x04, 6, kNoId},
                                   {0x08, 6, 4244},  {0x10, 6, kNoId}, {0x20, 4, kNoId}};
    return accessListOf(entries);
}

const QByteArray kDefaultList = "system.posix_acl_default";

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

// Exactly what the file carried: its own access list, or none where it had none, whatever its
// folder's default list would give a new file.
TEST_F(StagedPdfCarries, TheAccessListAndUserAttributesOfTheFileItReplacesAndNoMore) {
    struct Case {
        const char* name;
        bool accessList;
        bool note;
        bool folderDefault;  // the folder has a default access list that lets more in
        mode_t mode;
    };
    const Case cases[] = {
        {"an access list", true, false, false, 0600},
        {"an attribute of the user's", false, true, false, 0600},
        {"both", true, true, false, 0600},
        {"none, in a folder with a default list", false, false, true, 0640},
        {"an access list of its own, in a folder with a default list", true, false, true, 0600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = testing_support::freshFolder(c.name);
        if (c.folderDefault && !attach(folder, kDefaultList, folderDefaultList()))
            GTEST_SKIP() << "the test's folder keeps no access lists here: " << std::strerror(errno);
        const QString file = folder + "/statement.pdf";
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.close();
        ::chmod(QFile::encodeName(file).constData(), c.mode);
        if (c.accessList && !attach(file, kAccessList, accessList()))
            GTEST_SKIP() << "the test's folder keeps no access lists here: " << std::strerror(errno);
        if (!c.accessList) ::removexattr(QFile::encodeName(file).constData(), kAccessList.constData());
        if (c.note && !attach(file, kNote, "kept"))
            GTEST_SKIP() << "the test's folder keeps no extended attributes here: " << std::strerror(errno);
        const struct stat before = infoOf(file);
        const QByteArray listBefore = attributeOf(file, kAccessList);
        ASSERT_EQ(listBefore.isEmpty(), !c.accessList);

        ASSERT_TRUE(printOver(file));
        EXPECT_EQ(pagesOf(file), kPrinted);
        // Replaced by a new file made beside it, not written over in place.
        EXPECT_NE(infoOf(file).st_ino, before.st_ino);
        EXPECT_EQ(attributeOf(file, kAccessList).toHex().toStdString(), listBefore.toHex().toStdString());
        EXPECT_EQ(attributeOf(file, kNote), c.note ? QByteArray("kept") : QByteArray());
        EXPECT_EQ(infoOf(file).st_mode & 07777, before.st_mode & 07777);
        EXPECT_EQ(testing_support::namesIn(QFileInfo(file).path()), QStringList{"statement.pdf"});
    }
}

// Root also gives the new file the trusted attributes, which only root may give or read.
TEST_F(StagedPdfCarries, ByRootAlsoTheTrustedAttributesOfTheFileItReplaces) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file trusted attributes";
    const QByteArray trusted = "trusted.cobaltquill.note";
    const QString file = testing_support::freshFolder("trusted") + "/statement.pdf";
    QFile earlier(file);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.close();
    if (!attach(file, trusted, "kept"))
        GTEST_SKIP() << "the test's folder keeps no trusted attributes here: " << std::strerror(errno);
    const ino_t inode = infoOf(file).st_ino;

    ASSERT_TRUE(printOver(file));
    EXPECT_EQ(pagesOf(file), kPrinted);
    EXPECT_NE(infoOf(file).st_ino, inode);
    EXPECT_EQ(attributeOf(file, trusted), QByteArray("kept"));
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

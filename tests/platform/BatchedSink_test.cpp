// What a PDF writer hands the sink reaches the file whole and in order, however its writes fall
// about the batch's size; a write that fails stops every later one.
#include "TestFiles.h"
#include "platform/printjob/pdf/BatchedSink.h"
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kBatch = 64 * 1024;

// Bytes that differ from one place to the next, so that a piece lost, repeated or moved shows.
QByteArray piece(int size, int seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (int at = 0; at < size; ++at) bytes[at] = char((at * 31 + seed * 7) % 251);
    return bytes;
}

TEST(BatchedSink, TheFileHoldsEveryByteInOrderWhateverTheSizesOfTheWrites) {
    struct Case {
        const char* name;
        std::vector<int> sizes;
    };
    const Case cases[] = {
        {"small writes over several batches", std::vector<int>(700, 300)},
        {"one batch exactly, then one byte", {kBatch, 1}},
        {"one byte short of a batch, then two", {kBatch - 1, 2}},
        {"a write larger than a batch after a small one", {10, 3 * kBatch + 5, 7}},
        {"pages of a few KiB and a large one among them", {4000, 9000, 2 * kBatch, 6000, 60000, 6000}},
    };
    const QDir folder(testing_support::freshFolder("sink"));
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const QString path = folder.filePath(QString::fromUtf8(each.name));
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        QByteArray expected;
        {
            platform::BatchedSink sink(fd);
            for (size_t index = 0; index < each.sizes.size(); ++index) {
                const QByteArray bytes = piece(each.sizes[index], int(index));
                EXPECT_EQ(sink.write(bytes), bytes.size());
                expected += bytes;
            }
            EXPECT_TRUE(sink.flushAll());
            EXPECT_EQ(sink.written(), expected.size());
            EXPECT_EQ(sink.failure(), 0);
        }
        ::close(fd);
        EXPECT_EQ(testing_support::fileBytes(path), expected);
    }
}

TEST(BatchedSink, AWriteThatFailsStopsEveryLaterOneAndKeepsWhy) {
    const int fd = ::open("/dev/full", O_WRONLY);
    if (fd < 0) GTEST_SKIP() << "no /dev/full here";
    platform::BatchedSink sink(fd);
    EXPECT_EQ(sink.write(piece(10, 1)), 10);
    EXPECT_EQ(sink.write(piece(kBatch, 2)), -1);
    EXPECT_EQ(sink.failure(), ENOSPC);
    EXPECT_EQ(sink.write(piece(5, 3)), -1);
    EXPECT_FALSE(sink.flushAll());
    EXPECT_FALSE(sink.roomFailed());
    ::close(fd);
}

}  // namespace

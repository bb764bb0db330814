#pragma once
// Where a PDF writer writes a file: its many small writes are collected and reach the file in
// batches. After a failed write nothing more is written, and why it failed is kept. A file that is
// to be copied over another at the end takes room on that one's disk as it grows, batch by batch,
// so that a full disk there stops it at once. The batch keeps its room from one batch to the next,
// and a write as large as a batch goes out as it is: a printout of thousands of pages copies and
// allocates no more than it must.
#include <QIODevice>
#include <vector>

namespace platform {

class BatchedSink : public QIODevice {
public:
    // `fd`: the file written from its start. `roomOn`: the file it goes over at the end, open for
    // writing; -1 where it goes over none.
    explicit BatchedSink(int fd, int roomOn = -1);
    bool isSequential() const override { return true; }
    // Everything collected written out; false once any write failed.
    bool flushAll();
    // The errno of the write that failed; 0 while none has.
    int failure() const { return failure_; }
    // The bytes that went out, or failed to.
    qint64 written() const { return written_; }
    // True where the failure was that of taking room on the other file's disk.
    bool roomFailed() const { return roomFailed_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    // Writes `size` bytes at the file's end; false once any write failed.
    bool writeOut(const char* data, qsizetype size);

    int fd_;
    int roomOn_;
    qint64 written_ = 0;
    int failure_ = 0;
    bool roomFailed_ = false;
    std::vector<char> buffer_;
};

}  // namespace platform

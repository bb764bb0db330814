#pragma once
// Where a PDF writer writes a file: its many small writes are collected and reach the file in
// batches. After a failed write nothing more is written, and why it failed is kept.
#include <QByteArray>
#include <QIODevice>

namespace platform {

class BatchedSink : public QIODevice {
public:
    explicit BatchedSink(int fd);
    bool isSequential() const override { return true; }
    // Everything collected written out; false once any write failed.
    bool flushAll();
    // The errno of the write that failed; 0 while none has.
    int failure() const { return failure_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    int fd_;
    int failure_ = 0;
    QByteArray buffer_;
};

}  // namespace platform

/*
 * Collects small writes in a buffer and sends them on in batches, keeping the first failure, after
 * which every write is refused. The last partial batch waits for flushAll().
 */
#include "platform/printjob/pdf/BatchedSink.h"
#include "platform/files/FileSteps.h"
#include "platform/files/ReservedRoom.h"
#include <cerrno>

namespace platform {

namespace {

constexpr qsizetype kBatch = 64 * 1024;

}  // namespace

BatchedSink::BatchedSink(int fd, int roomOn) : fd_(fd), roomOn_(roomOn) {
    buffer_.reserve(kBatch);
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool BatchedSink::flushAll() {
    const bool sent = writeOut(buffer_.data(), qsizetype(buffer_.size()));
    buffer_.clear();
    return sent;
}

bool BatchedSink::writeOut(const char* data, qsizetype size) {
    if (failure_ == 0 && size > 0) {
        const qint64 end = written_ + size;
        // Cleared first, so that a failure that sets no errno is kept as EIO, not as an older
        // error.
        errno = 0;
        if (roomOn_ >= 0 && !files::reserveRoom(roomOn_, end)) {
            failure_ = errno ? errno : EIO;
            roomFailed_ = true;
        } else if (!files::writeAll(fd_, data, size)) {
            failure_ = errno ? errno : EIO;
        }
        written_ = end;
    }
    return failure_ == 0;
}

qint64 BatchedSink::writeData(const char* data, qint64 size) {
    if (failure_ != 0) return -1;
    // The batch goes out before it would outgrow its room.
    if (qint64(buffer_.size()) + size > kBatch && !flushAll()) return -1;
    // Anything collected has gone out by now, so writing past the buffer keeps the bytes in order.
    if (size >= kBatch) return writeOut(data, qsizetype(size)) ? size : -1;
    buffer_.insert(buffer_.end(), data, data + size);
    return size;
}

}  // namespace platform

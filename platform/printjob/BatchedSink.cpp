/*
 * Gathers a PDF writer's small writes in a buffer and passes them on to a file descriptor in
 * batches of 64 KiB or more, reserving room first when given a descriptor for it. Bytes short of a
 * batch go out only through flushAll(), so it must be called after the last write.
 */
#include "platform/printjob/BatchedSink.h"
#include "platform/files/FileSteps.h"
#include "platform/files/ReservedRoom.h"
#include <cerrno>

namespace platform {

namespace {

constexpr qsizetype kBatch = 64 * 1024;

}  // namespace

BatchedSink::BatchedSink(int fd, int roomOn) : fd_(fd), roomOn_(roomOn) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool BatchedSink::flushAll() {
    if (failure_ == 0 && !buffer_.isEmpty()) {
        const qint64 end = written_ + buffer_.size();
        // Cleared first, so that a failure that sets no errno is kept as EIO, not as some earlier
        // call's number.
        errno = 0;
        if (roomOn_ >= 0 && !files::reserveRoom(roomOn_, end)) {
            failure_ = errno ? errno : EIO;
            roomFailed_ = true;
        } else if (!files::writeAll(fd_, buffer_.constData(), buffer_.size())) {
            failure_ = errno ? errno : EIO;
        }
        written_ = end;
    }
    buffer_.clear();
    return failure_ == 0;
}

qint64 BatchedSink::writeData(const char* data, qint64 size) {
    if (failure_ != 0) return -1;
    buffer_.append(data, size);
    if (buffer_.size() >= kBatch && !flushAll()) return -1;
    return size;
}

}  // namespace platform

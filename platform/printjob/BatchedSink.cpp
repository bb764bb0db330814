#include "platform/printjob/BatchedSink.h"
#include "platform/files/FileSteps.h"
#include <cerrno>

namespace platform {

namespace {

constexpr qsizetype kBatch = 64 * 1024;

}  // namespace

BatchedSink::BatchedSink(int fd) : fd_(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

bool BatchedSink::flushAll() {
    if (failure_ == 0 && !buffer_.isEmpty()) {
        errno = 0;
        if (!files::writeAll(fd_, buffer_.constData(), buffer_.size())) failure_ = errno ? errno : EIO;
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

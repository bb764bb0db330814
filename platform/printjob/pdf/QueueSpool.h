#pragma once
// Where a printout for a printer's queue is written before it goes there: a file of the user's
// alone (0600) in a folder of the user's alone (0700) in the user's cache. The file's name goes
// as soon as the file is open, so that the file lives only as long as the printout; a printout
// killed in that moment leaves a file of the name's exact shape, which the next printout and the
// next start remove, and nothing else.
#include <QString>
#include <memory>

class QFile;
class QIODevice;

namespace platform {

class BatchedSink;

class QueueSpool {
public:
    // On the GUI thread: removes what killed printouts left, then opens a file.
    QueueSpool();
    ~QueueSpool();
    QueueSpool(const QueueSpool&) = delete;
    QueueSpool& operator=(const QueueSpool&) = delete;

    // False: no file could be opened; writeFailure() says why.
    bool isOpen() const { return fd_ >= 0; }
    // Where the PDF writer writes, from one thread at a time.
    QIODevice& device();
    // Once every page is written: the whole file, to read from its start; false when a write
    // failed.
    bool openToRead(QFile& document);
    // True once a write failed.
    bool writeFailed() const;
    // Why no file could be opened or a write failed, naming the folder: "the disk holding
    // …/cobaltquill-printouts is full.".
    QString writeFailure() const;

private:
    QString folder_;
    QString refusal_;  // why no file could be opened
    int fd_ = -1;
    std::unique_ptr<BatchedSink> sink_;
};

// Removes what killed printouts left in the folder, and nothing else.
void sweepQueueSpool();

}  // namespace platform

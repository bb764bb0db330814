#include "platform/printing/StagedPdf.h"
#include <QSaveFile>

namespace platform {

StagedPdf::StagedPdf(const QString& target) : file_(std::make_unique<QSaveFile>(target)) {
    // A folder that is read-only but holds a writable file: the file is written in place.
    file_->setDirectWriteFallback(true);
    file_->open(QIODevice::WriteOnly);
}

StagedPdf::~StagedPdf() {
    if (file_->isOpen()) file_->cancelWriting();
}

bool StagedPdf::isReady() const { return file_->isOpen(); }

QIODevice& StagedPdf::device() { return *file_; }

bool StagedPdf::commit() { return file_->isOpen() && file_->commit(); }

}  // namespace platform

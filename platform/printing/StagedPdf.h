#pragma once
// A PDF file replaced the way QSaveFile replaces a file: written beside the one chosen and put
// in its place only once it is whole and on disk, so that a cancelled or failed printout leaves
// no part of a file behind.
#include <QIODevice>
#include <QString>
#include <memory>

class QSaveFile;

namespace platform {

class StagedPdf {
public:
    explicit StagedPdf(const QString& target);  // on the GUI thread; may clear what interrupted printouts left in that folder
    ~StagedPdf();                               // discards the file unless committed
    StagedPdf(const StagedPdf&) = delete;
    StagedPdf& operator=(const StagedPdf&) = delete;

    bool isReady() const;                       // false: the file cannot be written there
    QIODevice& device();                        // where the PDF writer writes, from one thread at a time
    bool commit();                              // true only when every write succeeded and the whole file is in place on disk

private:
    std::unique_ptr<QSaveFile> file_;
};

}  // namespace platform

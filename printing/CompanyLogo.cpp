/*
 * Loads the company logo for printing and replaces it with a chosen file. Both paths work on the
 * one file that db::logoFilePath names. A replacement is staged in the data folder, checked there
 * and only then committed, so a return before the commit leaves the current logo in place.
 */
#include "printing/CompanyLogo.h"
#include "db/Database.h"
#include "platform/files/RegularFile.h"
#include "platform/files/StagedFiles.h"
#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace printing {

namespace {

// The content decides the format, whatever the file's extension, and the full decode turns away a
// file that merely begins like a TIFF.
bool readsAsTiff(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.format() == "tiff" && !reader.read().isNull();
}

}  // namespace

QImage companyLogo() {
    // Read like any source the program copies: a FIFO or a link put there by hand must not
    // hang or redirect a print.
    const platform::RegularFile file(db::logoFilePath());
    QByteArray bytes;
    constexpr qsizetype kLargestLogo = 64 * 1024 * 1024;
    if (file.state() != platform::RegularFile::State::Opened || !file.readAll(bytes, kLargestLogo)) return {};
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

LogoChange installLogo(const QString& chosenFile) {
    const QString logo = QFileInfo(db::logoFilePath()).fileName();
    platform::SettledFolder data(db::dataFolderPath());
    if (!data.settle(db::dataFileNames())) return LogoChange::CopyFailed;
    platform::StagedFiles staged(data);
    if (staged.stage(chosenFile, logo) != platform::StagedFiles::Staging::Staged) return LogoChange::CopyFailed;
    // Checks the staged copy rather than the chosen file, so the bytes tested are the ones
    // committed.
    if (!readsAsTiff(staged.stagedPath(logo))) return LogoChange::NotATiffPicture;
    return staged.commit() ? LogoChange::Installed : LogoChange::CopyFailed;
}

}  // namespace printing

#include "printing/CompanyLogo.h"
#include "db/Database.h"
#include "platform/files/StagedFiles.h"
#include <QFileInfo>
#include <QImageReader>

namespace printing {

namespace {

bool readsAsTiff(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.format() == "tiff" && !reader.read().isNull();
}

}  // namespace

QImage companyLogo() {
    QImageReader reader(db::logoFilePath());
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

LogoChange installLogo(const QString& chosenFile) {
    const QString logo = QFileInfo(db::logoFilePath()).fileName();
    platform::SettledFolder data(db::dataFolderPath());
    if (!data.settle(db::dataFileNames())) return LogoChange::CopyFailed;
    platform::StagedFiles staged(data);
    if (staged.stage(chosenFile, logo) != platform::StagedFiles::Staging::Staged) return LogoChange::CopyFailed;
    if (!readsAsTiff(staged.stagedPath(logo))) return LogoChange::NotATiffPicture;
    return staged.commit() ? LogoChange::Installed : LogoChange::CopyFailed;
}

}  // namespace printing

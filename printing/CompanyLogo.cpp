#include "printing/CompanyLogo.h"
#include "db/Database.h"
#include <QFile>
#include <QImageReader>
#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>

namespace printing {

namespace {

bool copyInto(const QString& source, QTemporaryFile& staged) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return false;
    while (!in.atEnd()) {
        const QByteArray block = in.read(1 << 16);
        if (block.isEmpty() || staged.write(block) != block.size()) return false;
    }
    return in.error() == QFileDevice::NoError && staged.flush() && ::fsync(staged.handle()) == 0;
}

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
    const QString logo = db::logoFilePath();
    QTemporaryFile staged(db::dataFolderPath() + QStringLiteral("/logo-XXXXXX.tif"));
    if (!staged.open() || !copyInto(chosenFile, staged)) return LogoChange::CopyFailed;
    staged.close();
    if (!readsAsTiff(staged.fileName())) return LogoChange::NotATiffPicture;
    if (std::rename(QFile::encodeName(staged.fileName()).constData(), QFile::encodeName(logo).constData()) != 0)
        return LogoChange::CopyFailed;
    staged.setAutoRemove(false);
    return LogoChange::Installed;
}

}  // namespace printing

#pragma once
// The company logo: the TIFF picture "logo.tif" in the data folder, which the layout with
// logo prints.
#include <QImage>
#include <QString>

namespace printing {

// The logo as it stands now; a null picture when there is none or it cannot be read.
QImage companyLogo();

enum class LogoChange {
    Installed,
    NotATiffPicture,  // the chosen file does not read as a TIFF picture
    CopyFailed,       // also a link, a FIFO or a folder chosen: only a regular file is taken
};

// Puts a copy of `chosenFile` in place of the logo: copied into the data folder under a
// temporary name, read back as a TIFF picture, then renamed over "logo.tif" in one step.
// Until then the previous logo stays as it was; the chosen file itself is left alone.
LogoChange installLogo(const QString& chosenFile);

}  // namespace printing

#pragma once
// The file types the application knows by name. Only their names and extensions have a
// counterpart here: choosers filter by extension, and type and creator codes are dropped.
#include <QString>
#include <QStringList>

namespace app::FileTypes {

struct FileType {
    QString name;
    QStringList extensions;  // with their dots: ".tif", ".tiff"
};

extern const FileType pText;
extern const FileType pBuffer;
extern const FileType pImageXTiff;

// Null when no type has that name.
const FileType* fileTypeNamed(const QString& name);

// Name filter for a file chooser, e.g. "image/x-tiff (*.tif *.tiff *.TIF *.TIFF)"; empty (every
// file) for a type without extensions or an unknown name.
QString nameFilter(const QString& typeName);

}  // namespace app::FileTypes

/*
 * Finds a file type by its exact name and turns its extensions into filter text for a chooser.
 */
#include "FileTypes.h"

namespace app::FileTypes {

const FileType pText{QStringLiteral("text"), {}};
const FileType pBuffer{QStringLiteral("Buffer"), {}};
const FileType pImageXTiff{QStringLiteral("image/x-tiff"), {QStringLiteral(".tif"), QStringLiteral(".tiff")}};

const FileType* fileTypeNamed(const QString& name) {
    // A new type must be added to this list as well, or its name is not found.
    for (const FileType* type : {&pText, &pBuffer, &pImageXTiff})
        if (type->name == name) return type;
    return nullptr;
}

QString nameFilter(const QString& typeName) {
    const FileType* type = fileTypeNamed(typeName);
    // "text" and "Buffer" are known but have no extensions, so they end here like an unknown name.
    if (!type || type->extensions.isEmpty()) return {};
    // Extensions were matched without regard to case where these types come from.
    QStringList patterns;
    for (const QString& extension : type->extensions) patterns << "*" + extension;
    for (const QString& extension : type->extensions) patterns << "*" + extension.toUpper();
    return type->name + " (" + patterns.join(u' ') + ")";
}

}  // namespace app::FileTypes

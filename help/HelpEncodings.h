#pragma once
// The character sets of help pages and help file names. Text is decoded once, into
// Unicode, before anything else looks at it.
#include <QByteArray>
#include <QString>

namespace help {

// A file or folder name: Shift_JIS, EUC-JP or ISO-2022-JP when the bytes look like one
// of them, otherwise UTF-8.
QString UHFilenameEncoding(const QByteArray& name);

// A page's bytes in the character set it declares (an internet charset name, letter case
// ignored). A name the system does not know reads the bytes as ISO-8859-1, so every byte
// keeps a character. A byte-order mark (UTF-8, UTF-16 LE or BE) wins over the name and
// is dropped.
QString UHPageEncoding(const QByteArray& text, const QString& charsetName);

// A file read with no declared character set: as its byte-order mark says when it has
// one, else UTF-8 when the bytes are valid UTF-8, otherwise ISO-8859-1.
QString decodeUndeclared(const QByteArray& bytes);

}  // namespace help

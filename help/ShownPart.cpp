/*
 * Reads the first part of a file up to a fixed number of bytes and, when there is more, cuts back
 * to the last ">" or line feed so that a tag or line is less likely to be split. The byte order
 * mark decides whether that search goes by single bytes or by UTF-16 units.
 */
#include "ShownPart.h"
#include <QIODevice>

namespace help {
namespace {

enum class CodeUnits { Bytes, Utf16LittleEndian, Utf16BigEndian };

CodeUnits codeUnitsOf(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE")) return CodeUnits::Utf16LittleEndian;
    if (bytes.startsWith("\xFE\xFF")) return CodeUnits::Utf16BigEndian;
    return CodeUnits::Bytes;
}

// Where the last ">" or line feed of `bytes` ends; 0 when there is neither.
qsizetype endOfLastBreak(const QByteArray& bytes) {
    const CodeUnits units = codeUnitsOf(bytes);
    const qsizetype width = units == CodeUnits::Bytes ? 1 : 2;
    const qsizetype lowByte = units == CodeUnits::Utf16BigEndian ? 1 : 0;
    // Starts at the last whole unit: 7 bytes of UTF-16 give (3 - 1) * 2 = 4, and the odd byte is
    // passed over.
    for (qsizetype at = (bytes.size() / width - 1) * width; at >= 0; at -= width) {
        const char low = bytes.at(at + lowByte);
        // The other byte must be zero, or U+013E would pass for ">", which is U+003E.
        const bool ascii = width == 1 || bytes.at(at + 1 - lowByte) == '\0';
        if (ascii && (low == '>' || low == '\n')) return at + width;
    }
    return 0;
}

}  // namespace

ShownPart readShownPart(QIODevice& file) {
    // The one byte extra tells a file of exactly the limit, shown whole, from a longer one.
    QByteArray bytes = file.read(kLongestShownPart + 1);
    if (bytes.size() <= kLongestShownPart) return {bytes, false};
    bytes.truncate(kLongestShownPart);
    // Without any break the cut stays at the limit, rather than leaving nothing to show.
    if (const qsizetype end = endOfLastBreak(bytes); end > 0) bytes.truncate(end);
    return {bytes, true};
}

QString cutNote() {
    return QStringLiteral("\n\n[This page is too long to be shown in full. Only its first part is shown.]");
}

}  // namespace help

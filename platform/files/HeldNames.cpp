/*
 * Builds a hidden name for a file and takes it apart again by position, counted from the end: the
 * suffix is the last 13 characters and the marker stands right before it. suffixOfHeld and
 * nameOfHeld check nothing, so isHeldName has to accept the name first, with the marker it was
 * built with.
 */
#include "platform/files/HeldNames.h"
#include "platform/files/FileSteps.h"
#include <QRandomGenerator>

namespace platform::files {

namespace {

constexpr int kBase = 36;
constexpr qsizetype kSuffixLength = 13;  // 2^64 - 1 is "3w5e11264sgsf"

QString fixedLengthSuffix() {
    return QStringLiteral("%1").arg(QRandomGenerator::global()->generate64(), int(kSuffixLength), kBase, QLatin1Char('0'));
}

bool isSuffix(QStringView text) {
    if (text.size() != kSuffixLength) return false;
    for (const QChar c : text)
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !(c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            return false;
    // The value itself does not matter, only that it fits in 64 bits.
    bool fits = false;
    static_cast<void>(text.toULongLong(&fits, kBase));
    return fits;
}

}  // namespace

QString heldName(int folder, const QString& name, const QString& marker) {
    const QString tail = marker + fixedLengthSuffix();
    const qsizetype room = longestName(folder) - native(QLatin1Char('.') + tail).size();
    QString kept = name;
    while (kept.size() > 1 && native(kept).size() > room) {
        kept.chop(1);
        // A character outside the BMP takes two QChars; with its second half cut, the first alone
        // has no valid encoding.
        if (kept.back().isHighSurrogate()) kept.chop(1);
    }
    return QLatin1Char('.') + kept + tail;
}

bool isHeldName(const QString& entry, const QString& marker) {
    // Where the marker starts: 30 characters with a marker of 9 give 30 - 9 - 13 = 8, the dot and
    // 7 of the name. A short entry makes this negative and stops before sliced(), which needs a
    // position in range.
    const qsizetype nameEnd = entry.size() - kSuffixLength - marker.size();
    return nameEnd > 1 && entry.startsWith(QLatin1Char('.')) && QStringView(entry).sliced(nameEnd).startsWith(marker) &&
           isSuffix(QStringView(entry).sliced(nameEnd + marker.size()));
}

QString suffixOfHeld(const QString& held) { return held.right(kSuffixLength); }

QString nameOfHeld(const QString& held, const QString& marker) {
    return held.mid(1, held.size() - 1 - marker.size() - kSuffixLength);
}

}  // namespace platform::files

/*
 * Turns raw bytes into Unicode by trying the strongest evidence first and falling back step by
 * step. For pages and undeclared files a byte-order mark decides before a declared name or a
 * validity test is considered. File names have no declaration, so a detector looks for Japanese
 * encodings and UTF-8 is the default. The helpers report "not applicable" with nullopt or an empty
 * result, which sends the caller on to its next choice.
 */
#include "HelpEncodings.h"
#include <QStringDecoder>
#include <cerrno>
#include <iconv.h>
#include <optional>
#include <uchardet.h>

namespace help {
namespace {

// glibc iconv into UTF-8; a byte that is not valid in the source set shows as U+FFFD.
std::optional<QString> convertWithIconv(const QByteArray& bytes, const QByteArray& charset) {
    iconv_t converter = iconv_open("UTF-8", charset.constData());
    // The one failure reported to the caller: the system has no conversion from this set. Bad
    // bytes further on are marked in the text instead.
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    QByteArray output;
    // iconv wants a non-const input pointer; data() on this copy detaches it, so the caller's
    // bytes stay untouched.
    QByteArray input = bytes;
    char* in = input.data();
    size_t inLeft = static_cast<size_t>(input.size());
    char buffer[4096];
    while (inLeft > 0) {
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        output.append(buffer, static_cast<qsizetype>(out - buffer));
        if (result != static_cast<size_t>(-1)) continue;
        // The buffer is full but input remains. iconv has moved `in` and `inLeft` past what it
        // converted, so the next round continues there with an emptied buffer.
        if (errno == E2BIG) continue;
        // Invalid or truncated sequence: mark it and go on with the next byte.
        output.append("\xEF\xBF\xBD");
        ++in;
        --inLeft;
        // Puts the converter back in its initial state, so nothing from the broken sequence
        // affects the next byte.
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
    // A call without input writes out whatever the converter still holds back; it must come before
    // iconv_close.
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    iconv(converter, nullptr, nullptr, &out, &outLeft);
    output.append(buffer, static_cast<qsizetype>(out - buffer));
    iconv_close(converter);
    return QString::fromUtf8(output);
}

QByteArray guessJapanese(const QByteArray& bytes) {
    uchardet_t detector = uchardet_new();
    uchardet_handle_data(detector, bytes.constData(), static_cast<size_t>(bytes.size()));
    uchardet_data_end(detector);
    // The name returned belongs to the detector, so it is copied before uchardet_delete. Upper
    // case makes the comparisons below independent of the detector's spelling.
    const QByteArray guess = QByteArray(uchardet_get_charset(detector)).toUpper();
    uchardet_delete(detector);
    if (guess == "SHIFT_JIS" || guess == "EUC-JP" || guess == "ISO-2022-JP") return guess;
    return {};
}

// Text that opens with a byte-order mark is in the encoding the mark names, whatever
// the page declares.
std::optional<QString> decodeMarked(const QByteArray& bytes) {
    static const struct {
        QByteArrayView mark;
        QStringConverter::Encoding encoding;
    } marks[] = {
        {"\xEF\xBB\xBF", QStringConverter::Utf8},
        {"\xFF\xFE", QStringConverter::Utf16LE},
        {"\xFE\xFF", QStringConverter::Utf16BE},
    };
    for (const auto& [mark, encoding] : marks) {
        if (!bytes.startsWith(mark)) continue;
        QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
        return decoder.decode(QByteArrayView(bytes).sliced(mark.size()));
    }
    return std::nullopt;
}

}  // namespace

QString UHFilenameEncoding(const QByteArray& name) {
    if (name.isEmpty()) return {};
    const QByteArray japanese = guessJapanese(name);
    if (!japanese.isEmpty()) {
        if (auto decoded = convertWithIconv(name, japanese)) return *decoded;
    }
    return QString::fromUtf8(name);
}

QString UHPageEncoding(const QByteArray& text, const QString& charsetName) {
    if (text.isEmpty()) return {};
    if (auto marked = decodeMarked(text)) return *marked;
    // The usual case, without iconv's round trip through UTF-8.
    if (charsetName.trimmed().compare(QLatin1String("ISO-8859-1"), Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(text);
    if (auto decoded = convertWithIconv(text, charsetName.trimmed().toLatin1())) return *decoded;
    return QString::fromLatin1(text);
}

QString decodeUndeclared(const QByteArray& bytes) {
    if (auto marked = decodeMarked(bytes)) return *marked;
    // Stateless makes a sequence cut off at the end count as an error, so such a file falls
    // through to ISO-8859-1.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() is lazy: the conversion runs when its result becomes a QString, so hasError() means
    // something only after this line.
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return QString::fromLatin1(bytes);
}

}  // namespace help

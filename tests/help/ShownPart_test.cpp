/*
 * Checks how much readShownPart keeps of a file longer than kLongestShownPart: it ends after the
 * last ">" or line feed within the limit, or at the limit if there is neither. Files are held in a
 * QBuffer, and UTF-16 parts are decoded again to compare them as text.
 */
#include "help/HelpEncodings.h"
#include "help/ShownPart.h"
#include <QBuffer>
#include <QStringEncoder>
#include <gtest/gtest.h>

using help::kLongestShownPart;

namespace {

help::ShownPart shownPartOf(QByteArray bytes) {
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    return help::readShownPart(file);
}

QByteArray utf16(const QString& text, QStringConverter::Encoding encoding) {
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder(text);
}

}  // namespace

TEST(ShownPart, AFileBeyondTheLimitEndsAfterItsLastTagOrLine) {
    const QByteArray filler(kLongestShownPart, 'x');
    struct Case {
        const char* what;
        QByteArray file;
        qsizetype shownBytes;
        bool cut;
    };
    // The tag in "<b>a</b>" ends at byte 8 and the line feed after it is byte 9. The filler alone
    // has exactly the permitted length, so anything added forces a cut.
    const Case cases[] = {
        {"at the limit", filler, kLongestShownPart, false},
        {"a tag end last", QByteArray("<b>a</b>") + filler, 8, true},
        {"a line end last", QByteArray("<b>a</b>\nb") + filler, 9, true},
        {"neither", filler + "x", kLongestShownPart, true},
    };
    for (const Case& c : cases) {
        const help::ShownPart part = shownPartOf(c.file);
        EXPECT_EQ(part.bytes, c.file.left(c.shownBytes)) << c.what;
        EXPECT_EQ(part.cut, c.cut) << c.what;
    }
}

// A ">" or line feed is a whole code unit of a UTF-16 file: no half unit is left over, and a
// byte of the same value inside another character does not count.
TEST(ShownPart, AUtf16FileIsCutBetweenWholeCodeUnits) {
    // U+3E0A consists of the bytes 3E and 0A, the values of ">" and line feed, in either byte
    // order.
    const QString text = QStringLiteral("<b>Caf\u00e9</b>\u3e0a") + QString(kLongestShownPart, QLatin1Char('x'));
    for (const auto encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        const help::ShownPart part = shownPartOf(utf16(text, encoding));
        EXPECT_TRUE(part.cut);
        EXPECT_EQ(help::decodeUndeclared(part.bytes), QStringLiteral("<b>Caf\u00e9</b>")) << int(encoding);
    }
}

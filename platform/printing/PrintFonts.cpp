#include "platform/printing/PrintFonts.h"
#include <QFontMetricsF>
#include <algorithm>

namespace platform {

namespace {

struct StandIn {
    const char* name;
    const char* family;
    bool fixedWidth;
};

// The layouts right-align by 7 points a character at size 12; both fixed-width faces are a
// little wider (0.6 of their size).
constexpr double kLayoutCharacterWidth = 7.0 / 12;

constexpr StandIn kStandIns[] = {
    {"Courier", "Liberation Mono", true},
    {"Monaco", "DejaVu Sans Mono", true},
    {"Times", "Liberation Serif", false},
};

constexpr StandIn kProportional{"", "Liberation Sans", false};

// Ink and character widths are measured on a face this many times the printed size, so that
// they are not rounded to whole pixels.
constexpr int kMeasureScale = 64;

const StandIn& standInFor(const QString& name) {
    for (const StandIn& standIn : kStandIns)
        if (name.compare(QLatin1String(standIn.name), Qt::CaseInsensitive) == 0) return standIn;
    return kProportional;
}

QFont face(const StandIn& standIn, int pixelSize, bool bold, bool italic) {
    QFont font(QString::fromLatin1(standIn.family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

QFont enlarged(const QFont& font) {
    QFont large = font;
    large.setPixelSize(font.pixelSize() * kMeasureScale);
    return large;
}

}  // namespace

QString printFontFamily(const QString& name) { return QString::fromLatin1(standInFor(name).family); }

PrintedFont::PrintedFont(const QString& name, int size, bool bold, bool italic) {
    const StandIn& standIn = standInFor(name);
    font_ = face(standIn, size, bold, italic);
    if (standIn.fixedWidth) {
        const QFontMetricsF metrics(enlarged(font_));
        stretch_ = kLayoutCharacterWidth * size * kMeasureScale / metrics.horizontalAdvance(QLatin1Char('0'));
    }
}

double PrintedFont::width(const QString& text) const {
    return stretch_ * QFontMetricsF(font_).horizontalAdvance(text);
}

double PrintedFont::narrowing(const QString& text, double maxWidth) const {
    qsizetype length = text.size();
    while (length > 0 && text[length - 1].isSpace()) --length;
    const double needed = width(text.left(length));
    if (needed <= maxWidth || needed <= 0) return 1.0;
    return std::max(0.0, maxWidth) / needed;
}

QRectF PrintedFont::inkBounds(const QString& text) const {
    // Blanks have no ink, but a tight rectangle would still reach out to a leading one.
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks].isSpace()) ++blanks;
    const QFontMetricsF metrics(enlarged(font_));
    const QRectF ink =
        metrics.tightBoundingRect(text.mid(blanks)).translated(metrics.horizontalAdvance(text.left(blanks)), 0);
    const double scale = 1.0 / kMeasureScale;
    return {ink.x() * scale * stretch_, ink.y() * scale, ink.width() * scale * stretch_, ink.height() * scale};
}

}  // namespace platform

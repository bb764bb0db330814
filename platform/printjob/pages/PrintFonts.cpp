#include "platform/printjob/pages/PrintFonts.h"
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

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

// A PDF file gives the advances of a face in thousandths of its size.
constexpr double kPdfWidthUnits = 1000;

// What a text's letters measured one by one may fall short of the text measured whole: the
// letters' advances are cut the same way either way, so a little more than nothing.
constexpr double kLetterSumSlack = 0.01;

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

PrintedFont::PrintedFont(const QString& name, int size, bool bold, bool italic)
    : PrintedFont(face(standInFor(name), size, bold, italic), standInFor(name).fixedWidth) {}

PrintedFont::PrintedFont(const QFont& font, bool fixedWidth)
    : font_(font), printed_(font), measured_(enlarged(font)) {
    if (fixedWidth)
        stretch_ =
            kLayoutCharacterWidth * font.pixelSize() * kMeasureScale / measured_.horizontalAdvance(QLatin1Char('0'));
    // The most the last letter may reach past its advance as the painter lays it out: by its
    // ink, by the 64th of a point its advance is cut by and by a thousandth of the size.
    mostOverhang_ = stretch_ * ((std::max(0.0, -measured_.minRightBearing()) + 1) / kMeasureScale +
                                font.pixelSize() / kPdfWidthUnits);
}

PrintedFont::Letter PrintedFont::measure(QChar letter) const {
    return {printed_.horizontalAdvance(letter), measured_.horizontalAdvance(letter),
            measured_.boundingRect(letter).right()};
}

const PrintedFont::Letter& PrintedFont::letter(QChar letter) const {
    if (letter.unicode() >= latin1_.size()) {
        other_ = measure(letter);
        return other_;
    }
    std::optional<Letter>& known = latin1_[letter.unicode()];
    if (!known) known = measure(letter);
    return *known;
}

double PrintedFont::widthOf(double printedAdvance, const Letter& last) const {
    // A PDF file sets each letter after the one before by its advance cut to a 64th of a point,
    // as the painter lays it out, but shows the last one's whole advance, in thousandths of the
    // size.
    const double size = font_.pixelSize();
    const double lastAdvance = std::ceil(last.enlargedAdvance / kMeasureScale / size * kPdfWidthUnits) / kPdfWidthUnits * size;
    return stretch_ * (printedAdvance - last.printedAdvance + lastAdvance);
}

double PrintedFont::width(const QString& text) const {
    if (text.isEmpty()) return 0;
    return widthOf(printed_.horizontalAdvance(text), letter(text.back()));
}

double PrintedFont::narrowing(const QString& text, double maxWidth) const {
    qsizetype length = text.size();
    while (length > 0 && text[length - 1].isSpace()) --length;
    if (length == 0) return 1.0;
    // Most texts fit by far: summing their letters' advances spares measuring them.
    if (const std::optional<double> most = mostAdvance(text, length);
        most && stretch_ * (*most + kLetterSumSlack) + mostOverhang_ <= maxWidth)
        return 1.0;
    const double advance = printed_.horizontalAdvance(text.left(length));
    if (stretch_ * advance + mostOverhang_ <= maxWidth) return 1.0;
    // The ink of the last letter may reach past its advance ("W", "k").
    const Letter& last = letter(text[length - 1]);
    const double overhang = std::max(0.0, last.inkRight - last.enlargedAdvance) * stretch_ / kMeasureScale;
    const double needed = widthOf(advance, last) + overhang;
    if (needed <= maxWidth) return 1.0;
    return std::max(0.0, maxWidth) / needed;
}

std::optional<double> PrintedFont::mostAdvance(const QString& text, qsizetype length) const {
    double sum = 0;
    for (qsizetype at = 0; at < length; ++at) {
        const QChar each = text[at];
        // Tabs and other controls are laid out by more than their own advance.
        if (each.unicode() >= latin1_.size() || each.unicode() < 0x20 || (each.unicode() >= 0x7f && each.unicode() < 0xa0))
            return std::nullopt;
        sum += letter(each).printedAdvance;
    }
    return sum;
}

QRectF PrintedFont::inkBounds(const QString& text) const {
    // Blanks have no ink, but a tight rectangle would still reach out to a leading one.
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks].isSpace()) ++blanks;
    const QString inked = text.mid(blanks);
    if (inked.isEmpty()) return {};
    const QRectF ink = measured_.tightBoundingRect(inked);
    // The enlarged face sets the letters by whole advances, the painter by advances cut to a
    // 64th of a point: there the last letter, whose ink ends the text, stands a little further
    // left.
    const QChar last = inked.back();
    const double lastAt = printed_.horizontalAdvance(inked) - printed_.horizontalAdvance(last);
    const double shift =
        lastAt - (measured_.horizontalAdvance(inked) - measured_.horizontalAdvance(last)) / kMeasureScale;
    const double start = printed_.horizontalAdvance(text.left(blanks));
    const double left = start + ink.left() / kMeasureScale;
    const double right = start + ink.right() / kMeasureScale + shift;
    return {left * stretch_, ink.top() / kMeasureScale, (right - left) * stretch_, ink.height() / kMeasureScale};
}

}  // namespace platform

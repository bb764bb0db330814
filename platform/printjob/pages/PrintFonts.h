#pragma once
// The printouts name fonts of the platform they were designed on. Each prints in an installed
// face of the widths the layouts were drawn for: the proportional names in Liberation Sans or
// Serif, which have Helvetica's and Times's widths, and the fixed-width names narrowed to 7
// points a character at size 12, the width by which the layouts right-align their numbers.
#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <array>
#include <optional>

namespace platform {

// "Courier" -> Liberation Mono, "Monaco" -> DejaVu Sans Mono, "Times" -> Liberation Serif;
// "Arial", "Lucida Grande", "System" and any other name -> Liberation Sans.
QString printFontFamily(const QString& name);

// A font of the printouts in one size and style, as it is printed and measured.
class PrintedFont {
public:
    PrintedFont(const QString& name, int size, bool bold, bool italic);

    // The installed face at `size` pixels, unhinted, so that what is measured is what is drawn;
    // on the printed page a pixel is a point.
    const QFont& font() const { return font_; }
    // The horizontal scale the face is printed at: below 1 for the narrowed fixed-width faces.
    double stretch() const { return stretch_; }
    // The advance of `text` in points, stretch included, as far as a PDF file shows it.
    double width(const QString& text) const;
    // The ink of `text` drawn from the origin along its baseline, stretch included.
    QRectF inkBounds(const QString& text) const;
    // The horizontal scale, on top of the stretch, that keeps `text`, its advance and its ink,
    // within `maxWidth`: 1 where it fits. Blanks at its end take no room.
    double narrowing(const QString& text, double maxWidth) const;

private:
    PrintedFont(const QFont& font, bool fixedWidth);
    // What width and narrowing measure of a text's last letter, measured once a font.
    struct Letter {
        double printedAdvance;
        double enlargedAdvance;  // on the face many times larger
        double inkRight;         // on the face many times larger
    };
    Letter measure(QChar letter) const;
    const Letter& letter(QChar letter) const;
    // The width of a text whose advance is `printedAdvance` and whose last letter is `last`.
    double widthOf(double printedAdvance, const Letter& last) const;
    // At least the advance of the first `length` letters of `text`: the sum of each letter's
    // own; none where a letter is not a printable Latin-1 one.
    std::optional<double> mostAdvance(const QString& text, qsizetype length) const;

    QFont font_;
    QFontMetricsF printed_;
    // The face many times larger: its advances and ink are not cut to a 64th of a point.
    QFontMetricsF measured_;
    double stretch_ = 1;
    double mostOverhang_ = 0;
    // The Latin-1 letters, measured when first met; the last other letter asked for.
    mutable std::array<std::optional<Letter>, 256> latin1_;
    mutable Letter other_{};
};

}  // namespace platform

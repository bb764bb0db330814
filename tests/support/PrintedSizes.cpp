/*
 * Pairs each text recorded on the canvas with one read from the PDF file, then checks the size and
 * width of the pair. The texts read form a pool that a match leaves, so two texts drawn at one
 * place need two printed there, and what remains at the end was printed without being drawn.
 * Faults gather as sentences; an empty list means none was found.
 */
#include "PrintedSizes.h"
#include "PdfTextSizes.h"
#include "platform/printjob/pages/PrintFonts.h"
#include <algorithm>
#include <cmath>

namespace testing_support {

namespace {

// A text's place is written to the file to a few hundredths of a point, its scales to eight
// digits or more.
constexpr double kPlaceTolerance = 0.05;
constexpr double kScaleTolerance = 1e-4;

// Pages count from 0 in the data and from 1 in the sentences.
QString described(const platform::RecordingCanvas::Text& text) {
    return QStringLiteral("page %1: \"%2\" at %3 %4").arg(text.page + 1).arg(text.text).arg(text.x).arg(text.y);
}

// Where `printed` stands for a text drawn at `place` on page `page`.
bool at(const PdfTextSize& printed, int page, QPointF place) {
    return printed.page == page && std::abs(printed.origin.x() - place.x()) < kPlaceTolerance &&
           std::abs(printed.origin.y() - place.y()) < kPlaceTolerance;
}

}  // namespace

QStringList printedSizeFaults(const QString& pdf, const platform::RecordingCanvas& canvas,
                              const platform::PagePlacement& placement) {
    QVector<PdfTextSize> unclaimed = pdfTextSizes(pdf);
    QStringList faults;
    for (const platform::RecordingCanvas::Text& text : canvas.texts) {
        if (text.text.trimmed().isEmpty()) continue;
        // Scaled first, then moved: with an origin of (10, 20) and a scale of 0.5, a text drawn at
        // (100, 40) is looked for at (60, 40).
        const QPointF place = placement.origin + QPointF(text.x, text.y) * placement.scale;
        const auto found = std::find_if(unclaimed.begin(), unclaimed.end(),
                                        [&](const PdfTextSize& printed) { return at(printed, text.page, place); });
        if (found == unclaimed.end()) {
            faults << described(text) + " is not printed at its place";
            continue;
        }
        // Copied out before the erase, which makes the iterator invalid.
        const PdfTextSize printed = *found;
        unclaimed.erase(found);
        if (printed.size < platform::kSmallestPrintedSize)
            faults << described(text) + QStringLiteral(" is printed at %1 points").arg(printed.size);
        const platform::PrintedFont font(text.font, text.size, text.bold, text.italic);
        // An infinite width sets no limit, so such a text must keep its face's full width.
        const double narrowing = std::isinf(text.maxWidth) ? 1.0 : font.narrowing(text.text, text.maxWidth);
        const double width = printed.size * font.stretch() * narrowing;
        // The tolerance grows with the width: 10 points may be off by 0.001.
        if (std::abs(printed.width - width) > kScaleTolerance * width)
            faults << described(text) +
                          QStringLiteral(" is %1 points wide, not %2 (%3)")
                              .arg(printed.width)
                              .arg(width)
                              .arg(narrowing < 1 ? QStringLiteral("narrowed to its room")
                                                 : QStringLiteral("its face at its size"));
    }
    for (const PdfTextSize& printed : unclaimed)
        faults << QStringLiteral("page %1: a text at %2 %3 that the printout did not draw")
                      .arg(printed.page + 1)
                      .arg(printed.origin.x())
                      .arg(printed.origin.y());
    return faults;
}

}  // namespace testing_support

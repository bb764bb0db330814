#include "PrintClashes.h"
#include "platform/printing/PrintFonts.h"
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace testing_support {

namespace {

using platform::RecordingCanvas;

// Two texts on one line read as two words when their letters stand further apart than a tenth
// of their size; a text stays clear of a line's stroke.
constexpr double kTextClearance = 2;
constexpr double kLineClearance = 0.5;

struct Printed {
    QRectF ink;
    QRectF word;  // from the first letter's advance to the last one's, and the ink's height
    const RecordingCanvas::Text* text;
};

Printed printed(const RecordingCanvas::Text& text) {
    const platform::PrintedFont font(text.font, text.size, text.bold, text.italic);
    const double narrowing = std::isinf(text.maxWidth) ? 1.0 : font.narrowing(text.text, text.maxWidth);
    const QRectF ink = font.inkBounds(text.text);
    const QRectF placed(text.x + ink.x() * narrowing, text.y + ink.y(), ink.width() * narrowing, ink.height());
    const QString visible = text.text.trimmed();
    const double start = font.width(text.text.left(text.text.indexOf(visible))) * narrowing;
    const double end = start + font.width(visible) * narrowing;
    const QRectF word(text.x + start, placed.top(), end - start, placed.height());
    return {placed, word.united(placed), &text};
}

// The stroke of the pen's rectangle dragged from one end to the other.
QRectF strokeOf(const RecordingCanvas::Line& line) {
    const double left = std::min(line.x1, line.x2);
    const double top = std::min(line.y1, line.y2);
    return {left, top, std::abs(line.x2 - line.x1) + line.penWidth, std::abs(line.y2 - line.y1) + line.penHeight};
}

bool closerThan(const QRectF& rect, const QRectF& other, double distance) {
    return rect.adjusted(-distance, -distance, distance, distance).intersects(other);
}

// From the left end of the leftmost line of the page to the right end of the rightmost one.
std::pair<double, double> ruledSpan(const RecordingCanvas& canvas, int page) {
    double left = canvas.pageSize().width();
    double right = 0;
    for (const RecordingCanvas::Line& line : canvas.lines) {
        if (line.page != page) continue;
        left = std::min(left, strokeOf(line).left());
        right = std::max(right, strokeOf(line).right());
    }
    return {left, right};
}

QString quoted(const RecordingCanvas::Text& text) {
    return QStringLiteral("page %1: \"%2\" at %3 %4").arg(text.page + 1).arg(text.text).arg(text.x).arg(text.y);
}

}  // namespace

QStringList printClashes(const RecordingCanvas& canvas) {
    QVector<Printed> texts;
    for (const RecordingCanvas::Text& text : canvas.texts)
        if (!text.text.trimmed().isEmpty()) texts.append(printed(text));

    QStringList clashes;
    const QRectF paper(QPointF(0, 0), canvas.pageSize());
    for (qsizetype index = 0; index < texts.size(); ++index) {
        const Printed& text = texts[index];
        const int page = text.text->page;
        if (!paper.contains(text.ink)) clashes << quoted(*text.text) + " runs past the paper's edge";
        const auto [left, right] = ruledSpan(canvas, page);
        if (text.word.left() < left || text.word.right() > right)
            clashes << quoted(*text.text) + " runs out of the lines' span";
        for (qsizetype other = index + 1; other < texts.size(); ++other)
            if (texts[other].text->page == page && closerThan(text.word, texts[other].word, kTextClearance))
                clashes << quoted(*text.text) + " touches " + quoted(*texts[other].text);
        for (const RecordingCanvas::Line& line : canvas.lines)
            if (line.page == page && closerThan(text.ink, strokeOf(line), kLineClearance))
                clashes << quoted(*text.text) + QStringLiteral(" crosses the line %1 %2 %3 %4")
                                                     .arg(line.x1)
                                                     .arg(line.y1)
                                                     .arg(line.x2)
                                                     .arg(line.y2);
    }
    return clashes;
}

}  // namespace testing_support

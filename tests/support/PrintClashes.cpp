#include "PrintClashes.h"
#include "PdfText.h"
#include "platform/printjob/pages/PrintFonts.h"
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace testing_support {

namespace {

using platform::RecordingCanvas;

// Two texts read as two, and a text beside a line as apart from it, when 2 points stand between
// them.
constexpr double kTextClearance = 2;
constexpr double kLineClearance = 2;
// The ink is measured in whole pixels of a face 64 times the printed size, rounded outwards: a
// text narrowed to the end of its room may seem to reach a 64th of a point further.
constexpr double kRounding = 1.0 / 64;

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
    const double near = distance - kRounding;
    return rect.adjusted(-near, -near, near, near).intersects(other);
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

// A box of the PDF keeps its room beside the other; above and below, the font's height already
// holds the room of accents and descenders, so boxes need only not overlap.
bool besideCloserThanClearance(const QRectF& box, const QRectF& other) {
    return box.adjusted(-kTextClearance, 0, kTextClearance, 0).intersects(other);
}

// Negative where one reaches over or under the other.
QString gapBetween(const QRectF& box, const QRectF& other) {
    return QString::number(std::max(other.left() - box.right(), box.left() - other.right()), 'f', 2);
}

QString strokeText(const QRectF& stroke) {
    return QStringLiteral("the stroke from %1 %2 to %3 %4")
        .arg(stroke.left())
        .arg(stroke.top())
        .arg(stroke.right())
        .arg(stroke.bottom());
}

// A text as the PDF shows it: its words and the box around them. A text narrowed a great deal
// may show fewer letters, as pdftotext takes letters that nearly cover the one before for
// overprinting.
struct ReadBack {
    const RecordingCanvas::Text* text;
    QRectF drawn;  // where the recording canvas measured it
    QStringList words;
    QRectF box;
};

QVector<ReadBack> readBack(const QString& pdf, const RecordingCanvas& recorded, QStringList& clashes) {
    QVector<ReadBack> texts;
    for (const RecordingCanvas::Text& text : recorded.texts)
        if (!text.text.trimmed().isEmpty()) texts.append({&text, printed(text).word, {}, {}});
    for (const PdfWord& word : pdfWords(pdf)) {
        const QRectF box(QPointF(word.xMin, word.yMin), QPointF(word.xMax, word.yMax));
        const auto owner = std::find_if(texts.begin(), texts.end(), [&](const ReadBack& text) {
            return text.text->page == word.page && text.text->y > box.top() && text.text->y < box.bottom() &&
                   box.center().x() > text.drawn.left() && box.center().x() < text.drawn.right();
        });
        if (owner == texts.end()) {
            clashes << QStringLiteral("page %1: \"%2\" at %3 %4 in the PDF is no text of the printout")
                           .arg(word.page + 1)
                           .arg(word.text)
                           .arg(word.xMin)
                           .arg(word.yMax);
            continue;
        }
        owner->box = owner->words.isEmpty() ? box : owner->box.united(box);
        owner->words << word.text;
    }
    return texts;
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

QStringList pdfClashes(const QString& pdf, const RecordingCanvas& recorded) {
    QStringList clashes;
    const QVector<ReadBack> texts = readBack(pdf, recorded, clashes);
    const QVector<PdfRule> rules = pdfRules(pdf);
    for (qsizetype index = 0; index < texts.size(); ++index) {
        const ReadBack& text = texts[index];
        // A text the PDF does not show apart was read into another one's word.
        if (text.words.isEmpty()) {
            clashes << quoted(*text.text) + QStringLiteral(" is not read apart in the PDF");
            continue;
        }
        for (const PdfRule& rule : rules)
            if (rule.page == text.text->page && besideCloserThanClearance(text.box, rule.stroke))
                clashes << quoted(*text.text) + QStringLiteral(" stands %1 pt from %2 in the PDF")
                                                     .arg(gapBetween(text.box, rule.stroke), strokeText(rule.stroke));
        for (qsizetype other = index + 1; other < texts.size(); ++other)
            if (texts[other].text->page == text.text->page && !texts[other].words.isEmpty() &&
                besideCloserThanClearance(text.box, texts[other].box))
                clashes << quoted(*text.text) +
                               QStringLiteral(" stands %1 pt from ").arg(gapBetween(text.box, texts[other].box)) +
                               quoted(*texts[other].text) + QStringLiteral(" in the PDF");
    }
    return clashes;
}

}  // namespace testing_support

#pragma once
// Turns a prepared page into plain text with style ranges, anchors and links. The view
// is filled with that text and QTextCharFormat ranges; the page never reaches an HTML
// engine.
#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class QTextEdit;

namespace help {

// 1-based start, exclusive end, counted in characters of the rendered text.
struct TextRange {
    int start = 0;
    int end = 0;
    bool operator==(const TextRange&) const = default;
};

// Index 0 of the anchor and link lists is a placeholder ("" at 0, a link 0..0 to ""),
// so the lists stay parallel and an empty anchor name finds the top of the page.
struct RenderedPage {
    QString text;
    QStringList anchorNames{QString()};
    QList<int> anchorPos{0};
    QList<TextRange> links{TextRange{}};
    QStringList linkValues{QString()};
    QList<TextRange> bold, italic, underline, h1, h2, h3, small;
};

// Every tag is removed; "b", "i", "u", "h1", "h2", "h3", "small", "anchor" and "a" are
// recorded. Ranges are re-measured as inner tags are removed, so each covers exactly
// its own text, and are clamped to the text.
RenderedPage renderPage(const QString& prepared);

struct PageStyle {
    QFont font;
    int sizeNormal = 12;
    int sizeH1 = 22;
    int sizeH2 = 18;
    int sizeH3 = 14;
    int sizeSmall = 9;
    QColor txtcolor = Qt::black;
    QColor linkcolor = QColor(0, 0, 153);
};

// Shows the page in `view`: a new document of the view's own, holding the page text in
// the base style with the eight style passes applied, takes the place of (and deletes)
// the one it showed before.
void showRenderedPage(QTextEdit& view, const RenderedPage& page, const PageStyle& style);

}  // namespace help

/*
 * Lays a private copy of the document out for the output device, groups its lines into pages once,
 * in the constructor, and afterwards only draws. Pages are vertical ranges of one continuous
 * layout, so drawing one means shifting the painter and painting just that range.
 */
#include "StyledTextPrinter.h"
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace help {

StyledTextPrinter::StyledTextPrinter(const QTextDocument& document, QPaintDevice* device, double width, double height)
    : document_(document.clone()) {
    // The device and the width decide where lines break, so both are set before any line is
    // measured.
    document_->documentLayout()->setPaintDevice(device);
    document_->setDocumentMargin(0);
    document_->setTextWidth(width);
    if (document_->isEmpty()) return;
    QList<Span> lines;
    for (QTextBlock block = document_->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const double blockTop = document_->documentLayout()->blockBoundingRect(block).top();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines << Span{blockTop + line.y(), blockTop + line.y() + line.height()};
        }
    }
    // With a height of 100 and lines ending at 40, 80 and 120, the first page covers 0 to 80 and
    // the second starts at the third line's top.
    for (qsizetype next = 0; next < lines.size();) {
        const double from = lines.at(next).top;
        qsizetype last = next;
        // At least one line a page, even one taller than the page.
        while (last + 1 < lines.size() && lines.at(last + 1).bottom - from <= height) ++last;
        pages_ << Span{from, lines.at(last).bottom};
        next = last + 1;
    }
}

// Defined here because the header only declares QTextDocument, and unique_ptr needs the full type
// to delete it.
StyledTextPrinter::~StyledTextPrinter() = default;

void StyledTextPrinter::drawPage(QPainter& painter, int page, double x, double y) const {
    const Span& span = pages_.at(page);
    painter.save();
    // A page whose span starts at 80, drawn at y = 10, is shifted by -70, so its first line lands
    // on 10.
    painter.translate(x, y - span.top);
    document_->drawContents(&painter, QRectF(0, span.top, document_->textWidth(), span.bottom - span.top));
    painter.restore();
}

}  // namespace help

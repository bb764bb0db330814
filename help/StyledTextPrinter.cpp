#include "StyledTextPrinter.h"
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace help {

StyledTextPrinter::StyledTextPrinter(const QTextDocument& document, QPaintDevice* device, double width)
    : document_(document.clone()) {
    document_->documentLayout()->setPaintDevice(device);
    document_->setDocumentMargin(0);
    document_->setTextWidth(width);
    if (document_->isEmpty()) return;
    for (QTextBlock block = document_->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const double blockTop = document_->documentLayout()->blockBoundingRect(block).top();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines_ << Line{blockTop + line.y(), blockTop + line.y() + line.height()};
        }
    }
}

StyledTextPrinter::~StyledTextPrinter() = default;

bool StyledTextPrinter::atEnd() const { return next_ >= lines_.size(); }

void StyledTextPrinter::drawBlock(QPainter& painter, double x, double y, double height) {
    if (atEnd()) return;
    const double from = lines_.at(next_).top;
    qsizetype last = next_;
    // At least one line per block, even one taller than the block.
    while (last + 1 < lines_.size() && lines_.at(last + 1).bottom - from <= height) ++last;
    const double to = lines_.at(last).bottom;
    next_ = last + 1;
    painter.save();
    painter.translate(x, y - from);
    document_->drawContents(&painter, QRectF(0, from, document_->textWidth(), to - from));
    painter.restore();
}

}  // namespace help

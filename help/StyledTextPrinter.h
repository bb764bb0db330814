#pragma once
// Prints a styled document block by block: each block holds the whole lines that fit
// into the height asked for, so no line is cut between pages.
#include <QList>
#include <memory>

class QPainter;
class QPaintDevice;
class QTextDocument;

namespace help {

class StyledTextPrinter {
public:
    // Lays `document` (copied) out on `device` at `width` device pixels.
    StyledTextPrinter(const QTextDocument& document, QPaintDevice* device, double width);
    ~StyledTextPrinter();

    bool atEnd() const;
    // Draws the next part of the text that fits into a block of `height` at x, y.
    void drawBlock(QPainter& painter, double x, double y, double height);

private:
    struct Line {
        double top;
        double bottom;
    };
    std::unique_ptr<QTextDocument> document_;
    QList<Line> lines_;
    qsizetype next_ = 0;
};

}  // namespace help

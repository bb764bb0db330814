#pragma once
// A styled document laid out in pages: each page holds the whole lines that fit into the height
// asked for, so no line is cut between pages. Laid out on the GUI thread, its pages may be drawn
// on another, which then alone uses it.
#include <QList>
#include <memory>

class QPainter;
class QPaintDevice;
class QTextDocument;

namespace help {

class StyledTextPrinter {
public:
    // Lays `document` (copied) out on `device` at `width` device pixels, in pages of `height`.
    StyledTextPrinter(const QTextDocument& document, QPaintDevice* device, double width, double height);
    ~StyledTextPrinter();

    int pageCount() const { return int(pages_.size()); }
    // Draws page `page` (from 0) with its top-left corner at x, y.
    void drawPage(QPainter& painter, int page, double x, double y) const;

private:
    struct Span {
        double top;
        double bottom;
    };
    std::unique_ptr<QTextDocument> document_;
    QList<Span> pages_;
};

}  // namespace help

#pragma once
// The sizes a PDF file prints its texts at, read from the drawing operators of its pages as Qt
// writes them: each text's font size through the text and page transforms, up the page (its
// size) and across it (its width). A text narrowed or stretched across keeps its size; its width
// is its size times the horizontal scale it is printed at, so a text printed as its face is
// drawn has its size as its width.
#include <QPointF>
#include <QString>
#include <QVector>

namespace testing_support {

struct PdfTextSize {
    int page = 0;     // 0 for the first page
    QPointF origin;   // the left end of its baseline, in points from the page's top-left corner
    double size = 0;  // up the page
    double width = 0; // across the page
};

// Every text the file prints, page by page: one for each text object, as Qt writes each text in one.
QVector<PdfTextSize> pdfTextSizes(const QString& path);

// The smallest size in points any text of the file is printed at; infinity when it prints none.
double smallestPdfTextSize(const QString& path);

}  // namespace testing_support

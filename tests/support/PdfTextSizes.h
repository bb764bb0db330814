#pragma once
// The sizes a PDF file prints its texts at, read from the drawing operators of its pages as Qt
// writes them: each text's font size through the text and page transforms, up the page. A text
// narrowed or stretched across keeps its size.
#include <QString>

namespace testing_support {

// The smallest size in points any text of the file is printed at; infinity when it prints none.
double smallestPdfTextSize(const QString& path);

}  // namespace testing_support

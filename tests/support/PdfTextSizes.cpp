/*
 * Reads a PDF file's bytes directly and replays just enough of each page's drawing operators to
 * tell how large its texts come out. A pattern finds the pages in the order they stand in the
 * file, each page's drawing is inflated, and its tokens are walked with numbers collected until an
 * operator uses them. Two transforms are kept, the page's and the text line's, and their product
 * scales the font size wherever a text is shown.
 */
#include "PdfTextSizes.h"
#include <QFile>
#include <QRegularExpression>
#include <QStack>
#include <QTransform>
#include <cmath>
#include <limits>

namespace testing_support {

namespace {

// The contents of object `number`: its stream, inflated.
QByteArray objectStream(const QByteArray& file, int number) {
    // The newline in front keeps object 5 from being found inside "15 0 obj".
    const qsizetype object = file.indexOf("\n" + QByteArray::number(number) + " 0 obj");
    const qsizetype start = file.indexOf("stream\n", object) + 7;
    const qsizetype end = file.indexOf("endstream", start);
    QByteArray packed = file.mid(start, end - start);
    // qUncompress takes the size it unpacks to first; it grows what it is told where that is short.
    const quint32 guess = quint32(packed.size()) * 8;
    // The size goes in front as four bytes, highest first, so the lowest is prepended first: 1000
    // packed bytes give a guess of 8000, written 00 00 1F 40.
    packed.prepend(char(guess & 0xff)).prepend(char(guess >> 8 & 0xff)).prepend(char(guess >> 16 & 0xff));
    packed.prepend(char(guess >> 24 & 0xff));
    return qUncompress(packed);
}

// The lengths a transform gives the text's unit up the page and across it.
double upwards(const QTransform& transform) { return std::hypot(transform.m21(), transform.m22()); }
// Lengths, not single entries, so a turned text keeps its size. A scale of 0.5 across and 1 up
// prints a 10 point font with size 10 and width 5.
double across(const QTransform& transform) { return std::hypot(transform.m11(), transform.m12()); }

}  // namespace

QVector<PdfTextSize> pdfTextSizes(const QString& path) {
    QFile pdf(path);
    if (!pdf.open(QIODevice::ReadOnly)) return {};
    const QByteArray file = pdf.readAll();
    QVector<PdfTextSize> texts;
    // A page object names its contents, then its paper: the top of its media box turns the file's
    // upward y into the page's downward one.
    static const QRegularExpression pageObject(
        R"(/Contents (\d+) 0 R[\s\S]*?/MediaBox \[\S+ \S+ \S+ (\S+)\])");
    int pageIndex = 0;
    for (auto page = pageObject.globalMatch(QString::fromLatin1(file)); page.hasNext(); ++pageIndex) {
        const QRegularExpressionMatch found = page.next();
        const double top = found.captured(2).toDouble();
        const QByteArray drawing = objectStream(file, found.captured(1).toInt());
        QTransform drawn;
        QStack<QTransform> saved;
        QTransform line;
        double fontSize = 0;
        bool begun = false;  // the text object in hand has shown a text
        QList<double> operands;
        for (const QByteArray& token : drawing.simplified().split(' ')) {
            bool number = false;
            const double value = token.toDouble(&number);
            if (number) {
                operands << value;
                continue;
            }
            if (token == "q") {
                saved.push(drawn);
            } else if (token == "Q" && !saved.isEmpty()) {
                drawn = saved.pop();
            } else if ((token == "cm" || token == "Tm") && operands.size() >= 6) {
                const QList<double> m = operands.mid(operands.size() - 6);
                const QTransform given(m[0], m[1], m[2], m[3], m[4], m[5]);
                // The newer transform applies first and the older ones after it, so the order of
                // the product matters; Tm replaces the line's transform instead of adding to it.
                if (token == "cm") drawn = given * drawn;
                else line = given;
            } else if ((token == "Td" || token == "TD") && operands.size() >= 2) {
                // The offset is in the line's own units: under a scale of 2, "10 0 Td" moves the
                // text by 20.
                line = QTransform::fromTranslate(operands[operands.size() - 2], operands.last()) * line;
            } else if (token == "BT") {
                line.reset();
                begun = false;
            } else if (token == "Tf" && !operands.isEmpty()) {
                fontSize = operands.last();
            } else if (token == "Tj" || token == "TJ") {
                const QTransform printed = line * drawn;
                const double size = fontSize * upwards(printed);
                const double width = fontSize * across(printed);
                if (!begun) {
                    const QPointF origin = printed.map(QPointF(0, 0));
                    texts.append({pageIndex, QPointF(origin.x(), top - origin.y()), size, width});
                    begun = true;
                } else {
                    // Later pieces of the same text object add no entry: pieces of 10 and 8 points
                    // leave one text of size 8, at the first piece's origin.
                    texts.last().size = std::min(texts.last().size, size);
                    texts.last().width = std::min(texts.last().width, width);
                }
            }
            // Names, hex strings and arrays are operands too, so numbers before them are kept; any
            // other token ends an operator and drops its numbers.
            if (!token.startsWith('/') && !token.startsWith('<') && !token.startsWith('[')) operands.clear();
        }
    }
    return texts;
}

double smallestPdfTextSize(const QString& path) {
    // The starting value that any real size undercuts; it is also what a file that cannot be
    // opened gives.
    double smallest = std::numeric_limits<double>::infinity();
    for (const PdfTextSize& text : pdfTextSizes(path)) smallest = std::min(smallest, text.size);
    return smallest;
}

}  // namespace testing_support

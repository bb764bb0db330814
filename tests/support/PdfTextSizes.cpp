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
    const qsizetype object = file.indexOf("\n" + QByteArray::number(number) + " 0 obj");
    const qsizetype start = file.indexOf("stream\n", object) + 7;
    const qsizetype end = file.indexOf("endstream", start);
    QByteArray packed = file.mid(start, end - start);
    // qUncompress takes the size it unpacks to first; it grows what it is told where that is short.
    const quint32 guess = quint32(packed.size()) * 8;
    packed.prepend(char(guess & 0xff)).prepend(char(guess >> 8 & 0xff)).prepend(char(guess >> 16 & 0xff));
    packed.prepend(char(guess >> 24 & 0xff));
    return qUncompress(packed);
}

// The length a transform gives the text's unit upwards.
double upwards(const QTransform& transform) { return std::hypot(transform.m21(), transform.m22()); }

}  // namespace

double smallestPdfTextSize(const QString& path) {
    QFile pdf(path);
    if (!pdf.open(QIODevice::ReadOnly)) return 0;
    const QByteArray file = pdf.readAll();
    double smallest = std::numeric_limits<double>::infinity();
    static const QRegularExpression contents(R"(/Contents (\d+) 0 R)");
    for (auto page = contents.globalMatch(QString::fromLatin1(file)); page.hasNext();) {
        const QByteArray drawing = objectStream(file, page.next().captured(1).toInt());
        QTransform drawn;
        QStack<QTransform> saved;
        QTransform text;
        double fontSize = 0;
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
                if (token == "cm") drawn = given * drawn;
                else text = given;
            } else if (token == "BT") {
                text.reset();
            } else if (token == "Tf" && !operands.isEmpty()) {
                fontSize = operands.last();
            } else if (token == "Tj" || token == "TJ") {
                smallest = std::min(smallest, fontSize * upwards(text * drawn));
            }
            if (!token.startsWith('/') && !token.startsWith('<') && !token.startsWith('[')) operands.clear();
        }
    }
    return smallest;
}

}  // namespace testing_support

#pragma once
// Reads printed PDF files back with poppler-utils: the words with their boxes, the rules, the
// fonts.
#include "ChildProcess.h"
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>
#include <algorithm>

namespace testing_support {

struct PdfWord {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points from the page's top-left corner
    int page = 0;                                   // 0 for the first page
};

inline QString runTool(const QString& program, const QStringList& arguments) {
    return QString::fromUtf8(runProgram(program, arguments).output);
}

// Every word of the file, page by page, as `pdftotext -bbox` finds it.
inline QVector<PdfWord> pdfWords(const QString& path) {
    const QString xhtml = runTool("pdftotext", {"-bbox", path, "-"});
    static const QRegularExpression item(
        R"rx(<page |<word xMin="(-?[\d.]+)" yMin="(-?[\d.]+)" xMax="(-?[\d.]+)" yMax="(-?[\d.]+)">([^<]*)</word>)rx");
    QVector<PdfWord> words;
    int page = -1;
    for (auto match = item.globalMatch(xhtml); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        if (found.captured(0) == "<page ") {
            ++page;
            continue;
        }
        QString text = found.captured(5);
        for (const auto& [entity, character] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"},
                                                {"&amp;", "&"}})
            text.replace(entity, character);
        words.append({text, found.captured(1).toDouble(), found.captured(2).toDouble(), found.captured(3).toDouble(),
                      found.captured(4).toDouble(), page});
    }
    return words;
}

inline int pdfPageCount(const QString& path) {
    static const QRegularExpression pages(R"(Pages:\s+(\d+))");
    return pages.match(runTool("pdfinfo", {path})).captured(1).toInt();
}

// What is filled on each page besides the texts: the rules, frames and box sides.
struct PdfRule {
    QRectF stroke;  // points from the page's top-left corner
    int page = 0;
};

// Every filled shape of the file as `pdftocairo -svg` draws it, page by page: the glyphs are
// kept apart as symbols, so what is left is the strokes.
inline QVector<PdfRule> pdfRules(const QString& path) {
    static const QRegularExpression filled(R"rx(<path style="[^"]*fill:rgb[^"]*" d="([^"]*)")rx");
    static const QRegularExpression number(R"(-?[\d.]+)");
    QVector<PdfRule> rules;
    const int pages = pdfPageCount(path);
    for (int page = 0; page < pages; ++page) {
        const QString first = QString::number(page + 1);
        const QString svg = runTool("pdftocairo", {"-svg", "-f", first, "-l", first, path, "-"});
        const QString drawn = svg.mid(svg.indexOf("</defs>"));
        for (auto shape = filled.globalMatch(drawn); shape.hasNext();) {
            QList<double> xs, ys;
            qsizetype index = 0;
            for (auto value = number.globalMatch(shape.next().captured(1)); value.hasNext(); ++index)
                (index % 2 == 0 ? xs : ys) << value.next().captured(0).toDouble();
            if (ys.isEmpty()) continue;
            const auto [left, right] = std::minmax_element(xs.begin(), xs.end());
            const auto [top, bottom] = std::minmax_element(ys.begin(), ys.end());
            rules.append({QRectF(QPointF(*left, *top), QPointF(*right, *bottom)), page});
        }
    }
    return rules;
}

// The printout's name, which the print dialog proposes for the file.
inline QString pdfTitle(const QString& path) {
    static const QRegularExpression title(R"(Title:\s+([^\n]*))");
    return title.match(runTool("pdfinfo", {path})).captured(1);
}

struct PdfFont {
    QString name;  // without the subset prefix
    bool embedded = false;
};

inline QVector<PdfFont> pdfFonts(const QString& path) {
    // name (a subset's prefix dropped), type, encoding, then the emb, sub and uni flags and the object.
    static const QRegularExpression line(
        R"(^(?:[A-Z]{6}\+)?(\S+)\s.*\s(yes|no)\s+(?:yes|no)\s+(?:yes|no)\s+\d+\s+\d+\s*$)");
    QVector<PdfFont> fonts;
    for (const QString& text : runTool("pdffonts", {path}).split('\n')) {
        const QRegularExpressionMatch found = line.match(text);
        if (found.hasMatch()) fonts.append({found.captured(1), found.captured(2) == "yes"});
    }
    return fonts;
}

}  // namespace testing_support

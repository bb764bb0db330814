#pragma once
// What a printout is printed with: the printer or PDF file, the paper and what the printer cannot
// print on, the pages, their order and the copies the print dialog chose, and what the printer's
// queue applies for it (the printer's own options, pages per sheet, ...). A plain value of the
// program's own, which asks no print server: the print dialog and the page setup fill it in from
// what the server said apart (PrinterList.h), and the printout reads it.
#include <QByteArray>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPair>
#include <QString>
#include <optional>

namespace platform {

struct PrintSettings {
    enum class Parity { All, Odd, Even };
    enum class Sides { OneSided, LongEdge, ShortEdge };

    // The printout's name: the job's title, the PDF's, and the file's name proposed.
    QString docName;
    // The printer's queue ("queue" or "queue/instance"); empty for a PDF file. Before the dialog:
    // the printer it proposes, the server's default where empty.
    QString printer;
    // The PDF file's path, as the dialog checked it.
    QString outputFile;
    QPageSize paper = QPageSize(QPageSize::A4);
    // The paper was chosen (in a page setup), not proposed as the locale's: a printer's own default
    // paper does not replace it.
    bool paperChosen = false;
    // The paper as the printer's queue names it ("16K", "Env10"); empty: as Qt keys it.
    QByteArray media;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // In points: what the page setup leaves round a help page's text, and what the printer cannot
    // print on (nothing for a file), as the server tells it, on the paper upright.
    QMarginsF margins{10, 10, 10, 10};
    QMarginsF unprintable;
    // The pages asked for, from 1; none: every page. A range to kEveryPageAfter reaches the last.
    QPageRanges pages;
    Parity parity = Parity::All;
    bool lastPageFirst = false;
    int copies = 1;
    bool collate = true;
    // For a printer: two-sided printing where it differs from the queue's own; none: as the queue
    // prints.
    std::optional<Sides> sides;
    // For a printer: the choices its queue applies itself, as CUPS names them ("InputSlot",
    // "Tray2"), each once.
    QList<QPair<QByteArray, QByteArray>> queueOptions;

    bool toFile() const { return printer.isEmpty(); }
    // The printer's queue makes the copies; a PDF file gets them from the program.
    bool printerMakesCopies() const { return !toFile(); }
    // The paper in its orientation, with the margins; its origin at the paper's corner.
    QPageLayout pageLayout() const;
    // In points, the paper turned as chosen, and the part of it inside the margins.
    QRectF paperRect() const;
    QRectF pageRect() const;
    // What the printer cannot print on, turned with the page: a landscape page is the paper
    // turned a quarter anticlockwise, as a queue turns it, so that its top is the paper's left.
    QMarginsF unprintableOnPage() const;
};

// A page number past any printout's last: a range to it reaches the last page of the paper chosen.
inline constexpr int kEveryPageAfter = 999999;

// Every printout is drawn at this resolution, in device pixels an inch.
inline constexpr int kPrintResolution = 1200;

}  // namespace platform

// Copy and print of the page on show.
#include "RuvEvaz.h"
#include "StyledTextPrinter.h"
#include "platform/Messages.h"
#include "platform/printing/PrintedPage.h"
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace help {

// Nothing selected: the whole page, as plain text and with its styles; otherwise the
// selection, through the view's own copy.
bool RuvEvaz::BtnCopy_MouseDown() {
    setControlTop(QStringLiteral("BtnCopy"), 4);
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard) return true;
    QTextEdit* view = helpView();
    if (!view->textCursor().hasSelection()) {
        auto* data = new QMimeData;
        data->setText(view->toPlainText());
        data->setHtml(view->document()->toHtml());
        clipboard->setMimeData(data);
    } else {
        view->copy();
    }
    return true;
}

void RuvEvaz::BtnPrint_MouseDown() {
    QPrinter printer(QPrinter::HighResolution);
    // As the other printouts: the locale's paper until the page setup chooses another, and the
    // window's title as the name proposed for a PDF file.
    printer.setPageSize(platform::localePaper(QLocale()));
    printer.setDocName(windowTitle());
    if (!PrintConfig(printer)) return;
    PrintStyled(printer);
}

// The page setup is asked for once per window (again after a cancelled one); later
// prints show only the print dialog.
bool RuvEvaz::PrintConfig(QPrinter& printer) {
    if (!PrintSettings) {
        if (!platform::messages().pageSetupDialog(printer, this)) return false;
        PrintSettings = printer.pageLayout();
    } else {
        printer.setPageLayout(*PrintSettings);
    }
    return platform::messages().printDialog(printer, this);
}

// Text one inch from each edge of the paper (assuming the printable area is centred on
// it), under a header with the window's title and the page number on every page.
void RuvEvaz::PrintStyled(QPrinter& printer) {
    const QRectF paper = printer.paperRect(QPrinter::Point);
    const QRectF printable = printer.pageRect(QPrinter::Point);
    const double mx = (paper.width() - printable.width()) * 0.5;
    const double my = (paper.height() - printable.height()) * 0.5;
    const int pjL = int(72.0 - mx);
    const int pjR = int(72.0 - mx);
    const int pjT = int(72.0 - my);
    const int pjB = int(72.0 - my);
    const double pointsToDevice = printer.resolution() / 72.0;

    QTextEdit* view = helpView();
    const double textWidth = printable.width() - (pjL + pjR);
    StyledTextPrinter stp(*view->document(), &printer, textWidth * pointsToDevice);
    if (stp.atEnd()) return;

    QPainter painter;
    if (!painter.begin(&printer)) {
        platform::Beep();
        platform::MsgBox(QStringLiteral("Unable to print this selection."));
        return;
    }
    QFont header(view->font().family());
    header.setPixelSize(7);
    header.setBold(false);
    for (int n = 1; !stp.atEnd(); ++n) {
        painter.save();
        painter.scale(pointsToDevice, pointsToDevice);
        painter.setFont(header);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(pjL, 7), windowTitle());
        const QString pageText = QStringLiteral("Page %1").arg(n);
        const double textX = printable.width() - painter.fontMetrics().horizontalAdvance(pageText) - pjR;
        painter.drawText(QPointF(int(textX), 7), pageText);
        painter.restore();
        stp.drawBlock(painter, pjL * pointsToDevice, pjT * pointsToDevice,
                      (printable.height() - (pjT + pjB)) * pointsToDevice);
        if (!stp.atEnd()) printer.newPage();
    }
    painter.end();
}

}  // namespace help

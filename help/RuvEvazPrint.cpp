// Copy and print of the page on show.
#include "RuvEvaz.h"
#include "StyledTextPrinter.h"
#include "platform/Messages.h"
#include "platform/printjob/PrintRun.h"
#include "platform/printjob/dialogs/PageSetupDialog.h"
#include "platform/printjob/dialogs/PrintDialog.h"
#include "platform/printjob/pages/PaperPlacement.h"
#include "platform/printjob/server/PrintServerCheck.h"
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <algorithm>

namespace help {

namespace {

// Paper smaller than this, in points, takes the pages of paper this large scaled down to it
// whole: the text keeps two inches between its one-inch margins each way. Paper that would scale
// the header, the printout's smallest text, below the floor is refused.
constexpr double kSmallestPaper = 288;
constexpr int kHeaderSize = 7;

// The page's text one inch from each edge of the paper (assuming the printable area is centred
// on it), under a header with the window's title and the page number on every page.
class StyledPrintout : public platform::Printout {
public:
    StyledPrintout(const QTextDocument& source, QString title, const QString& family)
        : source_(source), title_(std::move(title)), header_(family), laidOutOn_(&nowhere_) {
        header_.setPixelSize(kHeaderSize);
        header_.setBold(false);
        laidOutOn_.setResolution(platform::kPrintResolution);
    }

    int pageCount() const override { return text_ ? text_->pageCount() : 0; }

    // Laid out again only for other paper or margins.
    platform::Fitting fitTo(const platform::PrintSettings& settings, QWidget*) override {
        const QRectF paper = settings.paperRect();
        const QRectF printable = settings.pageRect();
        const double scale = std::min({1.0, paper.width() / kSmallestPaper, paper.height() / kSmallestPaper});
        if (kHeaderSize * scale < platform::kSmallestPrintedSize) return platform::Fitting::PaperTooSmall;
        if (text_ && paper == paper_ && printable == printable_) return platform::Fitting::Fitted;
        paper_ = paper;
        printable_ = printable;
        scale_ = scale;
        // The page as laid out, on paper large enough.
        laidOut_ = QRectF(printable.topLeft() / scale_, printable.size() / scale_);
        const double mx = (paper.width() / scale_ - laidOut_.width()) * 0.5;
        const double my = (paper.height() / scale_ - laidOut_.height()) * 0.5;
        pjL = int(72.0 - mx);
        pjR = int(72.0 - mx);
        pjT = int(72.0 - my);
        pjB = int(72.0 - my);
        pointsToDevice_ = platform::kPrintResolution / 72.0;
        text_ = std::make_unique<StyledTextPrinter>(source_, &laidOutOn_,
                                                    (laidOut_.width() - (pjL + pjR)) * pointsToDevice_,
                                                    (laidOut_.height() - (pjT + pjB)) * pointsToDevice_);
        return platform::Fitting::Fitted;
    }

    // The sheet's origin is the paper's corner; the page is drawn from the printable area's.
    std::function<void(int)> drawerOn(const platform::Sheet& sheet) const override {
        QPainter& painter = sheet.painter;
        painter.translate(printable_.topLeft() * pointsToDevice_);
        painter.scale(scale_, scale_);
        return [this, &painter](int page) {
            drawHeader(painter, page + 1);
            text_->drawPage(painter, page, pjL * pointsToDevice_, pjT * pointsToDevice_);
        };
    }

    void tellFailure(const QString&, const QString&) const override {
        platform::Beep();
        platform::MsgBox(QStringLiteral("Unable to print this selection."));
    }

private:
    void drawHeader(QPainter& painter, int number) const {
        painter.save();
        painter.scale(pointsToDevice_, pointsToDevice_);
        painter.setFont(header_);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(pjL, 7), title_);
        const QString pageText = QStringLiteral("Page %1").arg(number);
        const double textX = laidOut_.width() - painter.fontMetrics().horizontalAdvance(pageText) - pjR;
        painter.drawText(QPointF(int(textX), 7), pageText);
        painter.restore();
    }

    const QTextDocument& source_;
    const QString title_;
    QFont header_;
    // The text is laid out at the resolution it is printed at; nothing is written here.
    QBuffer nowhere_;
    QPdfWriter laidOutOn_;
    QRectF paper_;
    QRectF printable_;
    double scale_ = 1;
    QRectF laidOut_;  // the printable area on the paper the page is laid out for
    int pjL = 0;
    int pjR = 0;
    int pjT = 0;
    int pjB = 0;
    double pointsToDevice_ = 1;
    std::unique_ptr<StyledTextPrinter> text_;
};

}  // namespace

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
    // As the other printouts: the window's title as the name proposed for a PDF file, and the
    // locale's paper until the page setup chooses another.
    platform::PrintSettings settings;
    settings.docName = windowTitle();
    settings.paper = platform::localePaper(QLocale());
    // Asked once, for the page setup and the print dialog both; none where the server is silent.
    std::optional<platform::PrinterList> printers = platform::printersAsked(this, windowTitle());
    if (!printers) {
        platform::MsgBox(platform::printServerSilentAtOpening());
        printers.emplace();
    }
    if (!PrintConfig(settings, *printers)) return;
    PrintStyled(settings, *printers);
}

// The page setup is asked for once per window (again after a cancelled one); later prints
// take the paper it chose.
bool RuvEvaz::PrintConfig(platform::PrintSettings& settings, const platform::PrinterList& printers) {
    // The page setup serves only a printer; for a PDF file the print dialog chooses the paper.
    const platform::PrinterDescription* printer = printers.find(printers.defaultPrinter);
    if (!printer) return true;
    settings.printer = printer->name;
    settings.paperChosen = true;
    if (PrintSettings_) {
        settings.paper = PrintSettings_->pageSize();
        settings.orientation = PrintSettings_->orientation();
        settings.margins = PrintSettings_->margins(QPageLayout::Point);
        return true;
    }
    const auto pageSetup = [printer](platform::PrintSettings& shownFor, QWidget* parent) {
        return platform::showPageSetup(shownFor, *printer, parent);
    };
    if (!platform::messages().pageSetupDialog(settings, this, pageSetup)) return false;
    PrintSettings_ = settings.pageLayout();
    return true;
}

// The page laid out on the paper of the page setup, then the print dialog offering its pages and
// the printers already asked for, then the pages chosen.
void RuvEvaz::PrintStyled(platform::PrintSettings& settings, const platform::PrinterList& printers) {
    QTextEdit* view = helpView();
    StyledPrintout printout(*view->document(), windowTitle(), view->font().family());
    printout.fitTo(settings, this);
    platform::print(settings, printout, this, platform::printDialogOffering(printers));
}

}  // namespace help

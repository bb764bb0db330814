#include "platform/Messages.h"
#include "platform/printing/PageCanvas.h"
#include "platform/printing/PrintFonts.h"
#include "platform/printing/PrintedPage.h"
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <cmath>

namespace platform {

namespace {

constexpr double kPointsPerInch = 72.0;

// What a printer cannot print on, in points; nothing for a PDF file.
QMarginsF unprintableMargins(const QPrinter& printer) {
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    return layout.minimumMargins();
}

// Paints on a high-resolution printer through a painter scaled to points, with its origin at
// the paper's corner, or shifted into the printable area where the printer has margins; fonts
// are sized in pixels of that scale, so a pixel is a point.
class QtPageCanvas : public PageCanvas {
public:
    explicit QtPageCanvas(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {
        if (!painter_.begin(printer_.get())) return;
        const double scale = printer_->resolution() / kPointsPerInch;
        painter_.scale(scale, scale);
        painter_.translate(printableShift(unprintableMargins(*printer_)));
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(Qt::black);
        applyFont();
    }
    ~QtPageCanvas() override {
        if (painter_.isActive()) painter_.end();
    }

    bool isActive() const { return painter_.isActive(); }

    void setTextFont(const QString& name) override {
        name_ = name;
        applyFont();
    }
    void setTextSize(int points) override {
        size_ = points;
        applyFont();
    }
    void setBold(bool on) override {
        bold_ = on;
        applyFont();
    }
    void setItalic(bool on) override {
        italic_ = on;
        applyFont();
    }
    void setPenWidth(double points) override { penWidth_ = points; }
    void setPenHeight(double points) override { penHeight_ = points; }

    using PageCanvas::drawString;
    void drawString(const QString& text, double x, double baseline, double maxWidth) override {
        const double narrowing = font_.narrowing(text, maxWidth);
        if (narrowing <= 0) return;  // no room at all
        painter_.save();
        painter_.setPen(Qt::black);
        painter_.translate(x, baseline);
        painter_.scale(font_.stretch() * narrowing, 1);
        painter_.drawText(QPointF(0, 0), text);
        painter_.restore();
    }
    double stringWidth(const QString& text) const override { return font_.width(text); }

    void drawLine(double x1, double y1, double x2, double y2) override {
        // Straight strokes are the pen's rectangle dragged from one end to the other.
        if (y1 == y2) {
            painter_.fillRect(QRectF(std::min(x1, x2), y1, std::abs(x2 - x1) + penWidth_, penHeight_), Qt::black);
        } else if (x1 == x2) {
            painter_.fillRect(QRectF(x1, std::min(y1, y2), penWidth_, std::abs(y2 - y1) + penHeight_), Qt::black);
        } else {
            painter_.save();
            painter_.setPen(QPen(Qt::black, std::max(penWidth_, penHeight_), Qt::SolidLine, Qt::SquareCap));
            const QPointF offset(penWidth_ / 2, penHeight_ / 2);
            painter_.drawLine(QPointF(x1, y1) + offset, QPointF(x2, y2) + offset);
            painter_.restore();
        }
    }

    void drawPicture(const QImage& picture, double x, double y) override {
        drawPicture(picture, x, y, picture.width(), picture.height());
    }
    void drawPicture(const QImage& picture, double x, double y, double width, double height) override {
        painter_.drawImage(QRectF(x, y, width, height), picture);
    }

    void nextPage() override { printer_->newPage(); }

    QSizeF pageSize() const override { return printer_->paperRect(QPrinter::Point).size(); }

private:
    void applyFont() {
        font_ = PrintedFont(name_, size_, bold_, italic_);
        painter_.setFont(font_.font());
    }

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    QString name_ = QStringLiteral("System");
    int size_ = 12;
    bool bold_ = false;
    bool italic_ = false;
    PrintedFont font_{name_, size_, bold_, italic_};
    double penWidth_ = 1;
    double penHeight_ = 1;
};

}  // namespace

std::unique_ptr<PageCanvas> openPrinterDialog(const QString& documentName, QWidget* parent) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setFullPage(true);
    printer->setPageSize(localePaper(QLocale()));
    printer->setDocName(documentName);
    if (!messages().printDialog(*printer, parent)) return nullptr;
    // The dialog may have chosen another printer: the painter starts from the paper's corner
    // again, and the canvas moves the page into that printer's printable area.
    printer->setFullPage(true);
    auto canvas = std::make_unique<QtPageCanvas>(std::move(printer));
    if (!canvas->isActive()) return nullptr;
    return canvas;
}

}  // namespace platform

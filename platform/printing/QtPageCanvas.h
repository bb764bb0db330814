#pragma once
// The page canvas of a real printer or PDF file. It paints on a high-resolution printer through
// a painter scaled to points, with its origin at the paper's corner, or shifted into the
// printable area where the printer has margins; fonts are sized in pixels of that scale, so a
// pixel is a point. It may paint on a thread other than the GUI's.
#include "platform/printing/PageCanvas.h"
#include "platform/printing/PrintFonts.h"
#include <QPainter>

class QPrinter;

namespace platform {

class QtPageCanvas : public PageCanvas {
public:
    // Begins the first page on `printer`, which outlives the canvas.
    explicit QtPageCanvas(QPrinter& printer);
    ~QtPageCanvas() override;

    bool isActive() const { return painter_.isActive(); }
    // Ends the printout; false when the printer could not finish it.
    bool finish();

    void setTextFont(const QString& name) override;
    void setTextSize(int points) override;
    void setBold(bool on) override;
    void setItalic(bool on) override;
    void setPenWidth(double points) override { penWidth_ = points; }
    void setPenHeight(double points) override { penHeight_ = points; }
    using PageCanvas::drawString;
    void drawString(const QString& text, double x, double baseline, double maxWidth) override;
    double stringWidth(const QString& text) const override { return font_.width(text); }
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawPicture(const QImage& picture, double x, double y) override;
    void drawPicture(const QImage& picture, double x, double y, double width, double height) override;
    void nextPage() override;
    QSizeF pageSize() const override;

private:
    // A report sets its rows' font on every row: the font is made again only when it changes.
    template <class Part> void changeFont(Part& part, const Part& value) {
        if (part == value) return;
        part = value;
        applyFont();
    }
    void applyFont();

    QPrinter& printer_;
    QPainter painter_;
    QString name_ = QStringLiteral("System");
    int size_ = 12;
    bool bold_ = false;
    bool italic_ = false;
    PrintedFont font_{name_, size_, bold_, italic_};
    double penWidth_ = 1;
    double penHeight_ = 1;
};

}  // namespace platform

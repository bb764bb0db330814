/*
 * Times a drawing function that writes its pages straight into a PDF file. writeStraight builds a
 * canvas on the file, hands it to the caller's function and reads the clock once the canvas is
 * gone. The canvas passes texts and lines on to a QPainter as they come, and keeps the fonts it
 * has built so that a repeated style costs only a lookup.
 */
#include "WriterFloor.h"
#include "platform/printjob/pages/PrintFonts.h"
#include <QPainter>
#include <QPdfWriter>
#include <chrono>
#include <map>
#include <tuple>

namespace bench {

namespace {

constexpr int kResolution = 1200;

class StraightCanvas : public platform::PageCanvas {
public:
    explicit StraightCanvas(const QString& file) : writer_(file) {
        writer_.setPageSize(QPageSize(QPageSize::Letter));
        writer_.setPageMargins({});
        writer_.setResolution(kResolution);
        painter_.begin(&writer_);
        // Callers draw in points: 1200 / 72 is about 16.67 device pixels to a point, so x = 72
        // lands 1200 pixels from the left edge.
        painter_.scale(kResolution / 72.0, kResolution / 72.0);
        painter_.setPen(Qt::black);
        useStyle();
    }

    void setTextFont(const QString& name) override { std::get<0>(style_) = name, useStyle(); }
    void setTextSize(int points) override { std::get<1>(style_) = points, useStyle(); }
    void setBold(bool on) override { std::get<2>(style_) = on, useStyle(); }
    void setItalic(bool on) override { std::get<3>(style_) = on, useStyle(); }
    void setPenWidth(double points) override { penWidth_ = points; }
    void setPenHeight(double points) override { penHeight_ = points; }
    using PageCanvas::drawString;
    void drawString(const QString& text, double x, double baseline, double) override {
        painter_.drawText(QPointF(x, baseline), text);
    }
    double stringWidth(const QString& text) const override { return painter_.fontMetrics().horizontalAdvance(text); }
    void drawLine(double x1, double y1, double x2, double y2) override {
        // The pen extends right of and below the end point: (10, 50) to (100, 50) with a 1 by 1
        // pen fills 91 by 1 points.
        painter_.fillRect(QRectF(QPointF(x1, y1), QPointF(x2 + penWidth_, y2 + penHeight_)), Qt::black);
    }
    void drawPicture(const QImage&, double, double) override {}
    void drawPicture(const QImage&, double, double, double, double) override {}
    void nextPage() override { writer_.newPage(); }
    QSizeF pageSize() const override { return {612, 792}; }

private:
    using Style = std::tuple<QString, int, bool, bool>;
    void useStyle() {
        auto found = fonts_.find(style_);
        if (found == fonts_.end()) {
            const auto& [name, size, bold, italic] = style_;
            found = fonts_.emplace(style_, platform::PrintedFont(name, size, bold, italic).font()).first;
        }
        // Reports set their rows' font on every row: the painter is told only of a change.
        if (&found->second != painted_) painter_.setFont(found->second);
        painted_ = &found->second;
    }

    // Declared before the painter and so destroyed after it: the painter has to end while its
    // device still exists.
    QPdfWriter writer_;
    QPainter painter_;
    Style style_{QStringLiteral("System"), 12, false, false};
    std::map<Style, QFont> fonts_;
    // Points into fonts_, whose entries stay put as others are added, so comparing addresses shows
    // a change of font.
    const QFont* painted_ = nullptr;
    double penWidth_ = 1;
    double penHeight_ = 1;
};

}  // namespace

double writeStraight(const std::function<void(platform::PageCanvas&)>& draw, const QString& file) {
    const auto start = std::chrono::steady_clock::now();
    {
        // This scope ends before the clock is read, so the time includes finishing the file.
        StraightCanvas canvas(file);
        draw(canvas);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench

#pragma once
// A printout laid out once and kept compactly, page by page, so that its pages can be counted
// before the print dialog shows and the pages chosen replayed on the printer in any order.
// Texts are measured as the printer measures them; narrowing is left to the canvas replayed on.
#include "platform/printing/PageCanvas.h"
#include "platform/printing/PrintFonts.h"
#include <QImage>
#include <QList>
#include <QStringList>
#include <atomic>
#include <optional>
#include <vector>

namespace platform {

class RecordedPages : public PageCanvas {
public:
    // Thrown out of the drawing once `cancelled` is set, at the next page or soon within one.
    struct Cancelled {};

    RecordedPages(QSizeF paper, const std::atomic<bool>& cancelled);

    int pageCount() const { return int(pages_.size()); }
    // How many pages the drawing has begun so far; may be read from another thread.
    int pagesBegun() const { return begun_.load(std::memory_order_relaxed); }
    // Draws page `page` (from 0) on `canvas` in the font, size, style and pen the page began
    // with. False when `cancelled` stopped it part-way.
    bool replay(int page, PageCanvas& canvas, const std::atomic<bool>& cancelled) const;

    void setTextFont(const QString& name) override;
    void setTextSize(int points) override;
    void setBold(bool on) override;
    void setItalic(bool on) override;
    void setPenWidth(double points) override;
    void setPenHeight(double points) override;
    using PageCanvas::drawString;
    void drawString(const QString& text, double x, double baseline, double maxWidth) override;
    double stringWidth(const QString& text) const override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawPicture(const QImage& picture, double x, double y) override;
    void drawPicture(const QImage& picture, double x, double y, double width, double height) override;
    void nextPage() override;
    QSizeF pageSize() const override { return paper_; }

private:
    enum class Kind : quint8 { Font, Size, Bold, Italic, PenWidth, PenHeight, Text, Line, Picture };
    // One call: its numbers, and where its text, font name or picture is kept.
    struct Step {
        Kind kind;
        qint32 at = 0;
        qint32 length = 0;
        double a = 0, b = 0, c = 0, d = 0;
    };
    struct State {
        qint32 font = 0;
        int size = 12;
        bool bold = false;
        bool italic = false;
        double penWidth = 1;
        double penHeight = 1;
    };
    struct Page {
        std::size_t firstStep;
        State state;  // as the page began
    };

    void add(const Step& step);
    static void apply(const State& state, const QStringList& fonts, PageCanvas& canvas);

    QSizeF paper_;
    const std::atomic<bool>& cancelled_;
    std::atomic<int> begun_{1};
    std::vector<Step> steps_;
    std::vector<Page> pages_;
    QString texts_;
    QStringList fonts_{QStringLiteral("System")};
    QList<QImage> pictures_;
    State state_;
    // The font of the state, made only when a text is measured: most printouts never measure.
    mutable std::optional<PrintedFont> measured_;
};

}  // namespace platform

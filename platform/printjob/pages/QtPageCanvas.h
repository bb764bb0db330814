#pragma once
// The page canvas of a real printout. It paints through a painter scaled to points, with its
// origin at the paper's corner, or where the page's placement puts it (shifted into the
// printable area where the printer has margins, scaled down where the page needs more than the
// paper offers); fonts are sized in pixels of that scale, so a pixel is a point of the page.
// Each text is measured once. A page's texts are painted when the page ends, those of one font,
// scale and column together, so that the painter's transform changes once a column rather than
// for every text.
// It paints on the print worker and shares nothing with another thread.
#include "platform/printjob/pages/PageCanvas.h"
#include "platform/printjob/pages/PrintFonts.h"
#include "platform/printjob/pages/PaperPlacement.h"
#include "platform/printjob/pages/Sheet.h"
#include <QTransform>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

class QPainter;

namespace platform {

class QtPageCanvas : public PageCanvas {
public:
    // Paints a page laid out for `page` points on the sheet's painter, which has begun on its
    // device, where `placement` puts it.
    QtPageCanvas(const Sheet& sheet, QSizeF page, const PagePlacement& placement);
    // Paints the texts of the page in hand; before the next page begins, or the painter ends.
    void endPage();

    void setTextFont(const QString& name) override { style_.name = name; }
    void setTextSize(int points) override { style_.size = points; }
    void setBold(bool on) override { style_.bold = on; }
    void setItalic(bool on) override { style_.italic = on; }
    void setPenWidth(double points) override { penWidth_ = points; }
    void setPenHeight(double points) override { penHeight_ = points; }
    using PageCanvas::drawString;
    void drawString(const QString& text, double x, double baseline, double maxWidth) override;
    double stringWidth(const QString& text) const override { return madeFont().font->width(text); }
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawPicture(const QImage& picture, double x, double y) override;
    void drawPicture(const QImage& picture, double x, double y, double width, double height) override;
    void nextPage() override;
    QSizeF pageSize() const override { return pageSize_; }

private:
    struct Style {
        QString name = QStringLiteral("System");
        int size = 12;
        bool bold = false;
        bool italic = false;
        bool operator<(const Style& other) const {
            return std::tie(name, size, bold, italic) < std::tie(other.name, other.size, other.bold, other.italic);
        }
    };
    // The font of the style in hand: each made once a printout, as reports change it on every row.
    // A text as it is painted: the painter's origin and horizontal scale, and the text's place from
    // that origin, which the painter cuts to a 64th of a point.
    struct Placed {
        int font;  // in the order the fonts were first used
        double scale;
        QPointF origin;
        QPointF at;
        QString text;
    };
    struct MadeFont {
        std::unique_ptr<PrintedFont> font;
        int ordinal;
    };
    const MadeFont& madeFont() const;
    void useTransform(double scale, QPointF origin);

    Sheet sheet_;
    QSizeF pageSize_;
    QPainter& painter_;
    QTransform points_;  // the painter's transform for points, unscaled
    double scale_ = 1;
    QPointF origin_;
    Style style_;
    mutable std::map<Style, MadeFont> fonts_;
    mutable std::vector<const PrintedFont*> byOrdinal_;
    int painted_ = -1;  // the font the painter has
    std::vector<Placed> page_;
    double penWidth_ = 1;
    double penHeight_ = 1;
};

}  // namespace platform

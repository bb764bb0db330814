#pragma once
// A printed page, measured in points (1/72 inch) from the paper's top-left corner, x to the
// right and y downwards. Font, size, bold, italic and pen stay as set until they are set
// again, across pages too. A page starts in the font "System" at size 12, plain, with a pen
// of one point.
#include <QSizeF>
#include <QString>
#include <limits>

class QImage;

namespace platform {

class PageCanvas {
public:
    virtual ~PageCanvas() = default;

    // A font name of the printouts ("Arial", "Courier", "Monaco" ...); see printFontFamily().
    virtual void setTextFont(const QString& name) = 0;
    virtual void setTextSize(int points) = 0;
    virtual void setBold(bool on) = 0;
    virtual void setItalic(bool on) = 0;
    // The pen is a rectangle: its width is the thickness of vertical strokes, its height
    // that of horizontal ones. It hangs right of and below the points it is drawn through.
    virtual void setPenWidth(double points) = 0;
    virtual void setPenHeight(double points) = 0;

    // One line of text with its left end at x and its baseline at y; never wrapped or clipped.
    void drawString(const QString& text, double x, double baseline) {
        drawString(text, x, baseline, std::numeric_limits<double>::infinity());
    }
    // The same, narrowed horizontally where it is wider than `maxWidth`; blanks at its end
    // take no room.
    virtual void drawString(const QString& text, double x, double baseline, double maxWidth) = 0;
    // The width `text` takes in the current font, for right alignment and centring.
    virtual double stringWidth(const QString& text) const = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    // The picture's top-left corner at (x, y): at its own size, a pixel to a point, or scaled.
    virtual void drawPicture(const QImage& picture, double x, double y) = 0;
    virtual void drawPicture(const QImage& picture, double x, double y, double width, double height) = 0;
    // Ends the page in hand and starts a new one.
    virtual void nextPage() = 0;
    // The paper, in points.
    virtual QSizeF pageSize() const = 0;
};

}  // namespace platform

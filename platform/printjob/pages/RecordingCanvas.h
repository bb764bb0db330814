#pragma once
// A page canvas for tests: it logs every call and keeps each drawn text and line with the
// state it was drawn in. It measures texts in the fonts they are printed in.
#include "platform/printjob/pages/PageCanvas.h"
#include <QStringList>
#include <QVector>

namespace platform {

class RecordingCanvas : public PageCanvas {
public:
    // A page of US Letter unless told otherwise.
    explicit RecordingCanvas(QSizeF page = {612, 792}) : pageSize_(page) {}

    struct Text {
        QString text;
        double x = 0;
        double y = 0;
        int page = 0;  // 0 for the first page
        QString font;
        int size = 0;
        bool bold = false;
        bool italic = false;
        double maxWidth = 0;  // infinite where the text may take any width
    };

    struct Line {
        double x1 = 0;
        double y1 = 0;
        double x2 = 0;
        double y2 = 0;
        int page = 0;
        double penWidth = 1;
        double penHeight = 1;
    };

    // Every call, in order: "font Monaco", "size 12", "bold 1", "italic 0", "pen width 1",
    // "pen height 1", "text 25 110 Invoice", "line 20 95 565 95", "picture 10 20 100 50", "page".
    QStringList log;
    QVector<Text> texts;
    QVector<Line> lines;
    int pages = 1;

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
    QSizeF pageSize() const override { return pageSize_; }

private:
    QSizeF pageSize_;
    QString font_ = QStringLiteral("System");
    int size_ = 12;
    bool bold_ = false;
    bool italic_ = false;
    double penWidth_ = 1;
    double penHeight_ = 1;
};

}  // namespace platform

#pragma once
// A page canvas for tests: it logs every call and keeps each drawn text with the state it
// was drawn in. Characters are 0.6 × the size wide, as in the fixed-width fonts.
#include "platform/printing/PageCanvas.h"
#include <QStringList>
#include <QVector>

namespace platform {

class RecordingCanvas : public PageCanvas {
public:
    struct Text {
        QString text;
        double x = 0;
        double y = 0;
        int page = 0;  // 0 for the first page
        QString font;
        int size = 0;
        bool bold = false;
        bool italic = false;
    };

    // Every call, in order: "font Monaco", "size 12", "bold 1", "italic 0", "pen width 1",
    // "pen height 1", "text 25 110 Invoice", "line 20 95 565 95", "picture 10 20 100 50", "page".
    QStringList log;
    QVector<Text> texts;
    int pages = 1;

    void setTextFont(const QString& name) override;
    void setTextSize(int points) override;
    void setBold(bool on) override;
    void setItalic(bool on) override;
    void setPenWidth(double points) override;
    void setPenHeight(double points) override;
    void drawString(const QString& text, double x, double baseline) override;
    double stringWidth(const QString& text) const override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawPicture(const QImage& picture, double x, double y) override;
    void drawPicture(const QImage& picture, double x, double y, double width, double height) override;
    void nextPage() override;
    QSizeF pageSize() const override { return {612, 792}; }  // US Letter

private:
    QString font_ = QStringLiteral("System");
    int size_ = 12;
    bool bold_ = false;
    bool italic_ = false;
};

}  // namespace platform
